#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/MainUIController.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace Testing {

// One step of a play: what it does at its first frame, how many seconds of
// game time it lasts, and what it checks at its end (a screenshot follows).
struct PlayStep {
    std::string name;
    double seconds;
    std::function<void()> start;
    std::function<void()> end;
};

// Where a HUD object lies on the screen (logical pixels, the window's own at 540 x 960).
inline Engine::ScreenRect HudRect(const std::string& path) {
    const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
    if (frame == nullptr || !frame->hudUi) return {};
    Engine::Transform* found = frame->hudUi->transform()->Find(path);
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

// Where an object of a named panel lies on the screen.
inline Engine::ScreenRect PanelRect(const std::string& panel, const std::string& path) {
    const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
    Ondara::GameSceneManager::Scene scene = navigator != nullptr ? navigator->GetScene(panel) : nullptr;
    Engine::Transform* found = scene != nullptr && scene->panelObject ? scene->panelObject->transform()->Find(path) : nullptr;
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

inline void Tap(const Engine::ScreenRect& rect) {
    PushMouse(SDL_MOUSEBUTTONDOWN, rect.x + rect.w / 2, rect.y + rect.h / 2);
    PushMouse(SDL_MOUSEBUTTONUP, rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// An object of a named panel, null when the panel or the object is missing.
inline Engine::Transform* PanelPart(const std::string& panel, const std::string& path) {
    const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
    const auto scene = navigator != nullptr ? navigator->GetScene(panel) : nullptr;
    Engine::GameObject* object = scene != nullptr ? scene->panelObject.Get() : nullptr;
    return object != nullptr ? object->transform()->Find(path) : nullptr;
}

// The first shown object of that name below the root, at any depth (rows of recycled lists).
inline Engine::Transform* FindShown(Engine::Transform* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name && child->gameObject()->activeInHierarchy()) return child;
        if (Engine::Transform* found = FindShown(child, name)) return found;
    }
    return nullptr;
}

// A tap on a panel's object or a HUD button, found as a player sees it.
inline void TapPanel(const std::string& panel, const std::string& path) {
    ASSERT_NE(PanelPart(panel, path), nullptr) << path;
    Tap(PanelRect(panel, path));
}

inline void TapHudButton(const std::string& path) {
    ASSERT_GT(HudRect(path).w, 0) << path;
    Tap(HudRect(path));
}

// The game on the desktop host over a data folder, its screenshots into a folder.
struct PlayedGame {
    static constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 4;

    PlayedGame(const TempDir& data, const std::filesystem::path& shots, std::string backendUrl = {})
        : app({false, 0, data.path().string(), std::move(backendUrl)}), source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME),
          host(source, Options(timer, shots)) {}

    static Engine::Sdl::DesktopHost::Options Options(SteppedTimer& timer, const std::filesystem::path& shots, int windowWidth = 540,
                                                     int windowHeight = 960) {
        return PhoneWindow(timer, shots, windowWidth, windowHeight);
    }

    Ondara::App::GameApp app;
    ScriptedSource source;
    SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// The game in a window of a phone's size; the screen stays 540 x 960 logical
// pixels, so a tap at a logical point lands at pixelScale times it.
struct PhoneSizedGame {
    PhoneSizedGame(const TempDir& data, const std::filesystem::path& shots, int width, int height)
        : pixelScale(static_cast<float>(width) / 540),
          // The large window draws fewer frames: software drawing of four times the pixels.
          gameFramesPerDrawnFrame(width > 540 ? 8 : PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME),
          app({false, 0, data.path().string(), ""}),
          source(app.runtime(), gameFramesPerDrawnFrame),
          host(source, PhoneWindow(timer, shots, width, height)) {}

    void TapAt(const Engine::ScreenRect& rect) const {
        PushMouse(SDL_MOUSEBUTTONDOWN, (rect.x + rect.w / 2) * pixelScale, (rect.y + rect.h / 2) * pixelScale);
        PushMouse(SDL_MOUSEBUTTONUP, (rect.x + rect.w / 2) * pixelScale, (rect.y + rect.h / 2) * pixelScale);
    }
    // Drawn frames in that many seconds of game time.
    int DrawnFrames(double seconds) const { return static_cast<int>(seconds * 60 / gameFramesPerDrawnFrame); }

    float pixelScale;
    int gameFramesPerDrawnFrame;
    Ondara::App::GameApp app;
    ScriptedSource source;
    SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// The same with the device clock in the test's hands, standing at utcNow.
struct ClockedGame {
    ClockedGame(const TempDir& data, const std::filesystem::path& shots, Engine::DateTime utcNow)
        : clock(utcNow),
          app({false, 0, data.path().string(), ""}),
          source((app.runtime().SetClockSource(&clock), app.runtime()), PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME),
          host(source, PlayedGame::Options(timer, shots)) {}

    Engine::ManualClockSource clock;
    Ondara::App::GameApp app;
    ScriptedSource source;
    SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// Plays the steps through the host, a screenshot of each into the folder at
// its end; the last step's screenshot is not taken (the loop stops first).
inline int RunPlay(Engine::Sdl::DesktopHost& host, ScriptedSource& source, int gameFramesPerDrawnFrame,
                   std::vector<PlayStep>& steps, const std::filesystem::path& shots) {
    std::size_t current = 0;
    int stepEndFrame = 0;
    source.script = [&](int frame) {
        if (frame < stepEndFrame) return;
        if (current > 0 && steps[current - 1].end) steps[current - 1].end();
        if (current == steps.size()) {
            source.done = true;
            return;
        }
        if (current > 0) host.RequestScreenshot(shots / (steps[current - 1].name + ".png"));
        if (steps[current].start) steps[current].start();
        stepEndFrame = frame + static_cast<int>(steps[current].seconds * 60 / gameFramesPerDrawnFrame);
        ++current;
    };
    return host.Run();
}

}  // namespace Testing
