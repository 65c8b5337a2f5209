#pragma once

namespace Ondara::App {

// SIGTERM and SIGINT as a phone's "the app is closing": the headless runner
// ends its frame loop and quits the way the window does (pause, focus lost,
// quit, then a durable save). A second signal while that runs is ignored;
// the save finishes first.
class QuitSignals {
public:
    static void Install();
    static bool Received();
};

}  // namespace Ondara::App
