/*
 * Plays the research panel's buy-count selector with mouse swipes and taps, and notes after each
 * one the count that is set and the label under the marker. AddSwipe turns a swipe into three
 * steps for RunPlay, and Multiplier and MarkerOver read the result at the end of a step. The notes
 * gather in one list, compared as a whole after the run, so both the order and the values count.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using Testing::PlayStep;

constexpr const char* SELECTOR = "ResearchContent/ResearchObj/MultiplierButtons";

Engine::ScreenRect Part(const std::string& path) { return Testing::PanelRect("research", path); }

// Where the sliding marker stands: the label whose middle it is over, or -1.
int MarkerOver() {
    const Engine::ScreenRect marker = Part(std::string(SELECTOR) + "/ActiveIndicator");
    const char* labels[] = {"/Buttonx1", "/Buttonx5", "/ButtonMAX"};
    for (int i = 0; i < 3; ++i) {
        const Engine::ScreenRect label = Part(std::string(SELECTOR) + labels[i]);
        // Middles are compared, not edges, so marker and labels may differ in width; under 2
        // pixels apart counts as being over the label.
        if (std::abs((marker.x + marker.w / 2) - (label.x + label.w / 2)) < 2) return i;
    }
    return -1;
}

// Gives -1 without a manager, a value that no expected note contains.
int Multiplier() { return Ondara::ResearchManager::Instance != nullptr ? Ondara::ResearchManager::Instance->multiplier : -1; }

// A swipe across the selector in three parts: press, move, release.
void AddSwipe(std::vector<PlayStep>& steps, const std::string& name, float fromX, float toX, std::function<void()> end) {
    steps.push_back({name + "-press", 0.1, [fromX] {
                         // Positions are fractions of the selector's width, and the rectangle is
                         // read when the step starts: the panel is not open yet while the list of
                         // steps is built.
                         const Engine::ScreenRect r = Part(SELECTOR);
                         Testing::PushMouse(SDL_MOUSEBUTTONDOWN, r.x + r.w * fromX, r.y + r.h / 2);
                     }, {}});
    steps.push_back({name + "-move", 0.1, [fromX, toX] {
                         const Engine::ScreenRect r = Part(SELECTOR);
                         for (int i = 1; i <= 4; ++i) {
                             // Four even motions: from 0.3 to 0.1 they pass 0.25, 0.2 and 0.15 and
                             // end at 0.1.
                             Testing::PushMotion(r.x + r.w * (fromX + (toX - fromX) * static_cast<float>(i) / 4), r.y + r.h / 2);
                         }
                     }, {}});
    // A slide takes about 1.4 s; a release while it runs is ignored.
    steps.push_back({name, 1.6, [toX] {
                         const Engine::ScreenRect r = Part(SELECTOR);
                         Testing::PushMouse(SDL_MOUSEBUTTONUP, r.x + r.w * toX, r.y + r.h / 2);
                     }, std::move(end)});
}

// The research panel's buy-count selector, dragged with the mouse: locked it
// keeps x1, unlocked each swipe moves the marker one label, and a tap on a
// label chooses it.
TEST(ResearchSelectorPlay, SwipesAndTapsMoveTheMarkerAndSetTheBuyCount) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "research-selector-play";
    std::filesystem::create_directories(shots);
    Testing::PlayedGame game(data, shots);

    std::vector<std::string> seen;
    // Returns a closure that reads the state only when the step ends. A note such as "left:5@1"
    // says that the count is 5 and the marker is over the second label.
    const auto record = [&seen](const std::string& what) {
        return [&seen, what] { seen.push_back(what + ":" + std::to_string(Multiplier()) + "@" + std::to_string(MarkerOver())); };
    };
    std::vector<PlayStep> steps = {
        {"01-policy", 3.5, {}, {}},
        {"02-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        {"03-research", 1.0, [] { Testing::TapHudButton("BottomHud/BottomBar/ResearchButton"); }, record("open")},
    };
    // A swipe to the left, the direction that moves the marker on once unlocked, so an unchanged
    // "1@0" shows that the lock held it back.
    AddSwipe(steps, "04-locked-swipe", 0.2f, 0.05f, record("locked"));
    // Unlocks by a direct call in the middle of the play; the note must still be "1@0", as
    // unlocking alone chooses nothing.
    steps.push_back({"05-unlocked", 0.5, [] { Ondara::EpicResearchManager::Instance->UMR(1); }, record("unlocked")});
    // Swiping left takes the marker to the next label on the list: from x1 to x5 here, then to
    // MAX, which sets the count to 1000.
    AddSwipe(steps, "06-swipe-left", 0.3f, 0.1f, record("left"));
    AddSwipe(steps, "07-swipe-left-again", 0.5f, 0.3f, record("left"));
    // A third swipe from the last label must stay there and not wrap round to x1.
    AddSwipe(steps, "08-swipe-left-at-max", 0.5f, 0.3f, record("left"));
    AddSwipe(steps, "09-swipe-right", 0.5f, 0.7f, record("right"));
    // The marker stands at x5 after the swipe to the right, so this tap has a real change to make.
    steps.push_back({"10-tap-x1", 1.6, [] { Testing::Tap(Part(std::string(SELECTOR) + "/Buttonx1")); }, record("tap")});
    steps.push_back({"11-info", 0.5, [] { Testing::Tap(Part("ResearchContent/ResearchObj/MultiplierInfoButton")); },
                     [&seen] {
                         Engine::Transform* info = Testing::PanelPart("research", "ResearchContent/ResearchObj/MultiplierInfo");
                         seen.push_back(info != nullptr && info->gameObject()->activeSelf() ? "info shown" : "info hidden");
                     }});
    // The tap goes to the info box itself, which has to close on it.
    steps.push_back({"12-info-away", 0.5, [] { Testing::Tap(Part("ResearchContent/ResearchObj/MultiplierInfo")); },
                     [&seen] {
                         Engine::Transform* info = Testing::PanelPart("research", "ResearchContent/ResearchObj/MultiplierInfo");
                         seen.push_back(info != nullptr && info->gameObject()->activeSelf() ? "info shown" : "info hidden");
                     }});
    // Gives 12-info-away its screenshot, as the last step gets none.
    steps.push_back({"13-last", 0.1, {}, {}});
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);

    EXPECT_EQ(seen, (std::vector<std::string>{"open:1@0", "locked:1@0", "unlocked:1@0", "left:5@1", "left:1000@2",
                                              "left:1000@2", "right:5@1", "tap:1@0", "info shown", "info hidden"}));
    Engine::Log::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(shots / "09-swipe-right.png"));
}

}  // namespace
