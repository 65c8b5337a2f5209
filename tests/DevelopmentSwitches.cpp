// Linked into every test program: the existing tests and the games they start
// play without the tutorial unless a test switches it back on itself, and on
// one random seed, so a play goes the same way every run. A value already in
// the environment is kept.
#include <cstdlib>

#include "App/GameApp.h"
#include "Tasks/Tutorial/TutorialManager.h"

namespace {

[[maybe_unused]] const bool tutorialSwitchedOff = [] {
    return setenv(Ondara::Tasks::Tutorial::TutorialManager::DISABLE_VARIABLE, "1", 0) == 0;
}();

[[maybe_unused]] const bool seedFixed = [] { return setenv(Ondara::App::GameApp::RANDOM_SEED_VARIABLE, "20261228", 0) == 0; }();

}  // namespace
