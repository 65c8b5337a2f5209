#include "App/QuitSignals.h"

#include <csignal>

namespace Ondara::App {

namespace {

// A signal handler may only set a flag of this type; it is the process's own, like the signal.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() { return quitSignalled != 0; }

}  // namespace Ondara::App
