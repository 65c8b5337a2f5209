// The loopback backend on its own, for playing the game against it locally:
//   ondara_backend [--port N] [--allow-cheats] [--accounts N]
// --port: default 8080, 0 picks a free one; --allow-cheats: every account is on
// the developer allow-list; --accounts: that many other players on the boards.
#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/Backend/LoopbackBackend.h"

int main(int argc, char** argv) {
    int port = 8080;
    bool allowCheats = false;
    int seeded = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--allow-cheats") == 0) {
            allowCheats = true;
        } else if (std::strcmp(argv[i], "--accounts") == 0 && i + 1 < argc) {
            seeded = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--allow-cheats] [--accounts N]\n", argv[0]);
            return 2;
        }
    }
    // Blocked before the server's threads start, so they inherit the mask and
    // the main thread alone takes the stop signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    Testing::LoopbackBackend backend(port);
    backend.WithState([&](Testing::BackendState& state) {
        state.AllowCheatsForEveryone(allowCheats);
        state.AddRankedAccounts(seeded);
        return 0;
    });
    std::printf("Loopback backend at %s (Ctrl-C stops it)\n", backend.baseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    std::printf("Stopped\n");
    return 0;
}
