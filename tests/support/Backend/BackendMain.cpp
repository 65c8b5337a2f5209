// The loopback backend on its own, for playing the game against it locally:
//   ondara_backend [--port N]   (default 8080; 0 picks a free port)
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/Backend/LoopbackBackend.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Testing::LoopbackBackend backend(port);
    std::printf("Loopback backend at %s (Ctrl-C stops it)\n", backend.baseUrl().c_str());
    std::fflush(stdout);
    sigset_t none;
    sigemptyset(&none);
    while (stopRequested == 0) sigsuspend(&none);
    return 0;
}
