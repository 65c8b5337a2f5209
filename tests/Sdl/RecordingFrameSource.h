/*
 * Stands in for the game behind a front end: it stores each step, event and text in public members
 * for a test to read, and hands back a draw list that the test may fill.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Sdl/FrameSource.h"

namespace Testing {

// Records what a front end tells it; quits when told to or after a frame count.
class RecordingFrameSource final : public Engine::Sdl::FrameSource {
public:
    void Step(double deltaSeconds) override {
        deltas.push_back(deltaSeconds);
        // Called after the delta is stored, so the first frame is number 1.
        if (onStep) onStep(static_cast<int>(deltas.size()));
    }
    const Engine::DrawList& BuildDrawList() override {
        ++drawListsBuilt;
        return drawList;
    }
    // Zero means no limit; with 3 it turns true once the third step is recorded. SendQuit only
    // notes the call and has no effect here.
    bool QuitRequested() const override { return quitAfterFrames > 0 && static_cast<int>(deltas.size()) >= quitAfterFrames; }
    void SendPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void SendFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void SendQuit() override { calls.push_back("quit"); }
    void SendPointer(const Engine::PointerInput& event) override { pointers.push_back(event); }
    void SendText(std::string_view utf8) override { text += utf8; }
    void SendKey(Engine::Key key) override { keys.push_back(key); }

    std::vector<double> deltas;
    std::vector<std::string> calls;
    std::vector<Engine::PointerInput> pointers;
    std::string text;
    std::vector<Engine::Key> keys;
    Engine::DrawList drawList;
    int drawListsBuilt = 0;
    int quitAfterFrames = 0;
    std::function<void(int frame)> onStep;
};

}  // namespace Testing
