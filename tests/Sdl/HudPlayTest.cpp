/*
 * Plays a new player's first minutes through the real app and desktop host, with mouse events as
 * the only input. The play is a list of steps which the script works through by frame number; each
 * has an action at its start, a duration and a check at its end, and leaves a screenshot. Steps
 * write what they find into locals of the test, which are compared with the wallet and the menu's
 * size after the host has stopped. The order matters, since the button pressed in one step is
 * released in the next.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/MainUIController.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;

using Testing::PushMouse;
using Testing::ScriptedSource;

// Each drawn frame runs a few game frames, so the play takes less drawing.
constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 4;

// One step of the play: what it does at its first frame, how many seconds of
// game time it lasts, and what it checks at its end (a screenshot follows).
struct PlayStep {
    // Also the file name of the step's screenshot, so it must be unique within the play.
    std::string name;
    double seconds;
    // May be empty, as may the end: the script tests both before it calls them.
    std::function<void()> start;
    std::function<void()> end;
};

// Where a HUD object lies on the screen (logical pixels, the window's own at 540 x 960).
Engine::ScreenRect HudRect(const std::string& path) {
    // Gives an empty rectangle at the origin while the HUD is not built or the path is not found,
    // so a tap on it lands at 0, 0 and not on the object meant.
    const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
    if (frame == nullptr || !frame->hudUi) return {};
    Engine::Transform* found = frame->hudUi->transform()->Find(path);
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

// Pushes press and release together, at the rectangle's middle. A button that has to be held needs
// the two events in separate steps, as the deploy button does.
void Tap(const Engine::ScreenRect& rect) {
    PushMouse(SDL_MOUSEBUTTONDOWN, rect.x + rect.w / 2, rect.y + rect.h / 2);
    PushMouse(SDL_MOUSEBUTTONUP, rect.x + rect.w / 2, rect.y + rect.h / 2);
}

TEST(HudPlay, ANewPlayerDeploysAstronautsAndVisitsEveryMenuPanel) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "hud-play";
    std::filesystem::create_directories(shots);
    {
        // The inner block makes the host, the source and the app end, in that order, before the
        // log file is closed and the screenshots are looked for.
        Ondara::App::GameApp app({false, 0, data.path().string(), ""});
        ScriptedSource source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME);
        Testing::SteppedTimer timer;
        Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer, shots));

        double astronautsBefore = 0;
        double populationBefore = 0;
        double rocketBefore = 0;
        std::string shownAfterHold;
        std::vector<std::string> opened;
        std::vector<std::string> closedAgain;
        // Also false while there is no scene manager yet, so a step may ask at any time.
        const auto panelOpen = [](const char* name) {
            return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(name);
        };
        std::vector<PlayStep> steps = {
            {"01-policy", 3.5, {}, {}},
            {"02-accepted", 0.5, [] { PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
            {"03-holding-deploy", 3.0,
             [&] {
                 const Ondara::AnimalCreator* wallet = Ondara::AnimalCreator::Instance;
                 // Astronauts on their way count here, while the population below leaves them out.
                 // The first shows that the button sends them, the second that they arrive.
                 astronautsBefore = wallet->astronautNum + wallet->walkingnum;
                 populationBefore = wallet->astronautNum;
                 rocketBefore = wallet->astronautInRocket;
                 const Engine::ScreenRect button = HudRect("BottomHud/BottomBar/SmallDeployButton");
                 // Only the press: the release comes at the start of the next step, so the button
                 // stays down for 3 seconds, which is 3 * 60 / 4 = 45 drawn frames.
                 PushMouse(SDL_MOUSEBUTTONDOWN, button.x + button.w / 2, button.y + button.h / 2);
             },
             {}},
            {"04-released", 1.5,
             [&shownAfterHold] {
                 const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
                 Engine::Transform* value = frame->hudUi->transform()->Find("TopHud/Astronauts/Value");
                 // Read before the release below, so it is what the HUD shows while the button is
                 // still held.
                 shownAfterHold = value->gameObject()->GetComponent<Engine::UIText>()->text;
                 const Engine::ScreenRect button = HudRect("BottomHud/BottomBar/SmallDeployButton");
                 PushMouse(SDL_MOUSEBUTTONUP, button.x + button.w / 2, button.y + button.h / 2);
             },
             {}},
        };
        // The shop button opens the full-screen shop instead of a panel (ShopPlayTest).
        const std::vector<std::pair<std::string, std::string>> menu = {
            {"ResearchButton", "research"},       {"BoostsButton", "boosts"},         {"TurretButton", "turret"},
            {"LeaderboardButton", "leaderboard"}, {"SettingsButton", "settingsmain"}};
        // The four steps above have the numbers 01 to 04. Opening and closing a panel share one
        // number, so the five panels take 05 to 09.
        int index = 5;
        for (const auto& [button, panel] : menu) {
            const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
            // The button and panel names are captured by value, because the loop's variables are
            // gone when the steps run; the result lists outlive the play and are captured by
            // reference.
            steps.push_back({number + "-open-" + panel, 0.6, [button] { Tap(HudRect("BottomHud/BottomBar/" + button)); },
                             [&opened, panelOpen, panel] { if (panelOpen(panel.c_str())) opened.push_back(panel); }});
            // The dark overlay below the panel's card closes it.
            steps.push_back({number + "-closed-" + panel, 0.6, [] { Tap({270, 900, 1, 1}); },
                             [&closedAgain, panelOpen, panel] { if (!panelOpen(panel.c_str())) closedAgain.push_back(panel); }});
            ++index;
        }
        steps.push_back({"20-maximised", 0.6, [] { Tap(HudRect("BottomHud/MiniMaxiSwitch")); }, {}});

        std::size_t current = 0;
        int stepEndFrame = 0;
        source.script = [&](int frame) {
            if (frame < stepEndFrame) return;
            // One count past the list: the call before this one ran the last step's end and asked
            // for its screenshot, and the play goes on for one more frame to draw it.
            if (current == steps.size() + 1) {
                source.done = true;  // the last step's screenshot was drawn
                return;
            }
            // The step that has just finished is the one before current. Its end runs before the
            // next step's start, so it sees the state its own step left behind.
            if (current > 0 && steps[current - 1].end) steps[current - 1].end();
            if (current > 0) host.RequestScreenshot(shots / (steps[current - 1].name + ".png"));
            if (current == steps.size()) {
                ++current;
                return;
            }
            if (steps[current].start) steps[current].start();
            // Game seconds at 60 frames each, turned into drawn frames and cut to a whole number:
            // 0.5 seconds is 0.5 * 60 / 4 = 7.5, so 7 frames.
            stepEndFrame = frame + static_cast<int>(steps[current].seconds * 60 / GAME_FRAMES_PER_DRAWN_FRAME);
            ++current;
        };
        ASSERT_EQ(host.Run(), 0);

        // The wallet is read while the app is still up; the shutdown has to stay below these
        // checks.
        const Ondara::AnimalCreator* wallet = Ondara::AnimalCreator::Instance;
        ASSERT_NE(wallet, nullptr);
        EXPECT_GT(wallet->astronautNum + wallet->walkingnum, astronautsBefore + 5) << "holding the button sends astronauts";
        EXPECT_LT(wallet->astronautInRocket, rocketBefore - 5);
        EXPECT_GT(wallet->astronautNum, populationBefore) << "and they arrive in the colonies";
        EXPECT_GT(std::stoi(shownAfterHold), static_cast<int>(astronautsBefore) + 5) << "the HUD counts them";
        // Each step adds its panel at most once, so equal sizes mean that every panel of the menu
        // opened, and below, that every one closed.
        EXPECT_EQ(opened.size(), menu.size());
        EXPECT_EQ(closedAgain.size(), menu.size());
        app.Shutdown(true);
    }
    // Closed before the temporary data folder, declared at the top, goes out of scope.
    Engine::Log::CloseFile();
    for (const char* name : {"01-policy.png", "03-holding-deploy.png", "05-open-research.png", "20-maximised.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
