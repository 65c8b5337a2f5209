/*
 * Checks the path from pointer and focus events to the input that game code reads. The first test
 * hands events straight to the frame source and steps it by hand. The second lets a desktop host
 * run the loop while a script, called from Update, queues a real SDL event and then ends the run.
 * A hook recorder on the same object shows in which order the closing hooks arrive.
 */
#include "Engine/Sdl/RuntimeFrameSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Sdl/DesktopHost.h"
#include "SteppedTimer.h"
#include "support/HookRecorder.h"
#include "support/TestEngine.h"

namespace {

using Engine::PointerInput;

// Runs a test's code in Update, once per frame.
class FrameScript final : public Engine::Behaviour {
public:
    explicit FrameScript(std::function<void(int)> onFrame) : onFrame(std::move(onFrame)) {}

protected:
    // The counter goes up before the call, so the script sees 1 in its first frame.
    void Update() override { onFrame(++frame); }

private:
    std::function<void(int)> onFrame;
    int frame = 0;
};

TEST(RuntimeFrameSourceTest, FeedsTheRuntimesInputAndDropsItWhenFocusIsLost) {
    Testing::TestEngine engine;
    Engine::Sdl::RuntimeFrameSource source(engine.runtime());
    source.SendPointer({PointerInput::Kind::DOWN, Engine::InputState::MOUSE_POINTER, {100, 200}});
    source.Step(1.0 / 60);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::mousePosition(), (Engine::Vector2{100, 200}));

    // No UP event is sent for the press above, so only the loss of focus can have released the
    // button.
    source.SendFocus(false);
    source.Step(1.0 / 60);
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));

    EXPECT_FALSE(source.QuitRequested());
    engine.runtime().RequestQuit();
    EXPECT_TRUE(source.QuitRequested());
}

TEST(RuntimeFrameSourceTest, TheWindowDrivesARuntimeUntilItAsksToQuit) {
    // Declared before the engine: its objects write to them while it shuts down.
    std::vector<std::string> log;
    bool pressedInFrameTwo = false;
    Testing::TestEngine engine;
    Engine::GameObject* probe = Engine::GameObject::Create("probe");
    probe->AddComponent<Testing::HookRecorder>(&log, "", false);
    probe->AddComponent<FrameScript>([&](int frame) {
        // The event carries the host window's id, so it is pushed from inside the loop, when that
        // window exists, and read one frame later.
        if (frame == 1) {
            SDL_Event event{};
            event.type = SDL_MOUSEBUTTONDOWN;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 270;
            event.button.y = 480;
            event.button.windowID = SDL_GetWindowID(Testing::HostWindow());
            SDL_PushEvent(&event);
        }
        if (frame == 2) {
            pressedInFrameTwo = Engine::Input::GetMouseButtonDown(0);
            engine.runtime().RequestQuit();
        }
    });

    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost::Options options;
    options.title = Testing::HOST_WINDOW_TITLE;
    options.timer = &timer;
    Engine::Sdl::DesktopHost host(engine.runtime(), options);
    ASSERT_EQ(host.Run(), 0);

    EXPECT_TRUE(pressedInFrameTwo);
    ASSERT_GE(log.size(), 3u);
    // Only the last three entries are compared, as the hooks logged during start and play come
    // before them.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Pause(true)", "Focus(false)", "Quit"}));
}

}  // namespace
