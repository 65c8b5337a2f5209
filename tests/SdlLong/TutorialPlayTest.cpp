#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"
#include "Sdl/PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"
#include "support/TutorialPlayer.h"

namespace {

using namespace Testing;
using Ondara::Tasks::Tutorial::TutorialManager;

// The tutorial switched back on for one test, as a player's game has it.
class TutorialSwitchedOn {
public:
    TutorialSwitchedOn() {
        if (const char* value = std::getenv(TutorialManager::DISABLE_VARIABLE)) kept = value;
        unsetenv(TutorialManager::DISABLE_VARIABLE);
    }
    ~TutorialSwitchedOn() {
        if (kept) setenv(TutorialManager::DISABLE_VARIABLE, kept->c_str(), 1);
    }
    TutorialSwitchedOn(const TutorialSwitchedOn&) = delete;
    TutorialSwitchedOn& operator=(const TutorialSwitchedOn&) = delete;

private:
    std::optional<std::string> kept;
};

int StepIndex() { return TutorialManager::Instance != nullptr ? TutorialManager::Instance->currentTutorialIndex : -1; }

// A new game from its loading scene to the end of the tutorial with the mouse
// only: the privacy policy accepted, then whatever the finger points at is
// pressed (held, as the deploy button wants), a message is clicked away, the
// world finger's building is clicked. A screenshot shows each step as it starts.
TEST(TutorialPlay, ANewGameFollowingTheFingerWithTheMousePlaysTheWholeTutorial) {
    TutorialSwitchedOn tutorial;
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "tutorial-play";
    std::filesystem::create_directories(shots);
    // Many game frames per drawn frame: the tutorial takes minutes of game time.
    constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 60;
    constexpr double FRAME_SECONDS = GAME_FRAMES_PER_DRAWN_FRAME / 60.0;
    constexpr double POLICY_SECONDS = 3;
    constexpr double MAX_SECONDS = 1500;
    std::set<int> shotSteps;
    double finishedAt = 0;
    {
        Ondara::App::GameApp app({false, 0, data.path().string(), ""});
        ScriptedSource source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME);
        SteppedTimer timer;
        Engine::Sdl::DesktopHost host(source, PlayedGame::Options(timer, shots));
        int releaseAt = -1;
        int idleUntil = 0;
        std::optional<TutorialAction> held;
        source.script = [&](int frame) {
            const double seconds = frame * FRAME_SECONDS;
            if (seconds > MAX_SECONDS) {
                source.done = true;
                return;
            }
            if (frame == static_cast<int>(POLICY_SECONDS / FRAME_SECONDS)) {
                host.RequestScreenshot(shots / "00-policy.png");
                Tap({270, 690, 1, 1});
                return;
            }
            if (seconds < POLICY_SECONDS) return;
            const int step = StepIndex();
            if (TutorialManager::Instance != nullptr && TutorialManager::Instance->IsTutorialFinished()) {
                if (finishedAt == 0) {
                    finishedAt = Engine::Time::time();
                    if (held) PushMouse(SDL_MOUSEBUTTONUP, held->x, held->y);
                    held.reset();
                    host.RequestScreenshot(shots / "step-11-finished.png");
                    shotSteps.insert(step);
                    releaseAt = frame + 2;
                } else if (frame >= releaseAt) {
                    source.done = true;
                }
                return;
            }
            if (held) {
                if (frame < releaseAt) return;
                PushMouse(SDL_MOUSEBUTTONUP, held->x, held->y);
                held.reset();
                idleUntil = frame + 2;
                return;
            }
            if (frame < idleUntil) return;
            const std::optional<TutorialAction> action = TutorialPlayer::Next();
            if (!action) return;
            // Each step as the player first sees what it asks for, before the press.
            if (shotSteps.insert(step).second) {
                host.RequestScreenshot(shots / ("step-" + std::string(step < 10 ? "0" : "") + std::to_string(step) + "-" + action->what + ".png"));
                return;
            }
            PushMouse(SDL_MOUSEBUTTONDOWN, action->x, action->y);
            held = action;
            releaseAt = frame + (action->kind == TutorialAction::Kind::HOLD ? static_cast<int>(TutorialPlayer::HOLD_SECONDS / FRAME_SECONDS) : 1);
        };
        ASSERT_EQ(host.Run(), 0);
        app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_GT(finishedAt, 0) << "the tutorial did not finish within " << MAX_SECONDS << " s; steps shown: " << shotSteps.size();
    // Every step but the last asks for something; the last one's screenshot shows the finished tutorial.
    EXPECT_EQ(shotSteps.size(), static_cast<std::size_t>(TutorialManager::STEP_COUNT));
    std::printf("tutorial finished at %.1f game seconds\n", finishedAt);
}

}  // namespace
