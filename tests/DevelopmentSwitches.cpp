// Linked into every test program: the existing tests and the games they start
// play without the tutorial unless a test switches it back on itself. A value
// already in the environment is kept.
#include <cstdlib>

#include "Tasks/Tutorial/TutorialManager.h"

namespace {

[[maybe_unused]] const bool tutorialSwitchedOff = [] {
    return setenv(Ondara::Tasks::Tutorial::TutorialManager::DISABLE_VARIABLE, "1", 0) == 0;
}();

}  // namespace
