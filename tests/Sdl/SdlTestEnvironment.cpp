#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// No display and no sound card: SDL's dummy video (windows in memory, no GL
// stack loaded), dummy audio and the software renderer, whatever the
// machine's environment says.
class SdlTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new SdlTestEnvironment);

}  // namespace
