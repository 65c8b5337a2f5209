/*
 * Runs the real desktop host against a frame source that records what it is given and a timer that
 * is stepped instead of waited for. Input is pushed into SDL's own queue from inside a frame, so
 * it takes the same way as a player's. The tests then compare the recorded steps, pointers, calls
 * and saved images after Run has returned.
 */
#include "Engine/Sdl/DesktopHost.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sdl/SdlHandles.h"
#include "RecordingFrameSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using Engine::Sdl::DesktopHost;

class DesktopHostTest : public ::testing::Test {
protected:
    // The options hold the address of the fixture's timer, which outlives the host made in a test
    // body. The default size equals the logical screen of 540 x 960, so nothing is scaled unless a
    // test asks for another window.
    DesktopHost::Options Options(int width = 540, int height = 960) {
        DesktopHost::Options options;
        options.title = Testing::HOST_WINDOW_TITLE;
        options.windowWidth = width;
        options.windowHeight = height;
        options.timer = &timer;
        options.screenshotFolder = folder.path();
        return options;
    }
    Testing::SteppedTimer timer;
    Testing::TempDir folder;
    Testing::RecordingFrameSource source;
};

TEST_F(DesktopHostTest, StepsAtSixtyFramesASecondUntilTheSourceQuits) {
    source.quitAfterFrames = 3;
    DesktopHost host(source, Options());
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(source.deltas, (std::vector<double>{1.0 / 60, 1.0 / 60, 1.0 / 60}));
    // Three steps but only two waits: the quitting frame ends the loop without one, leaving 2/60
    // of a second on the timer.
    EXPECT_NEAR(timer.now, 2.0 / 60, 1e-9);
    EXPECT_EQ(source.drawListsBuilt, 2);  // the quitting frame is not drawn
    // Guards the iterator arithmetic below, which would start before the beginning of a shorter
    // list.
    ASSERT_GE(source.calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(source.calls.end() - 3, source.calls.end()),
              (std::vector<std::string>{"pause", "blur", "quit"}));
}

TEST_F(DesktopHostTest, DeliversWindowEventsAndLogicalPointersAndClosesOnQuit) {
    // A square window letterboxes the portrait screen: 562.5 x 1000 pixels from x = 218.75.
    DesktopHost host(source, Options(1000, 1000));
    // Frames count from 1. The window is looked up inside the step, and its id is put on the
    // pushed window, mouse and finger events.
    source.onStep = [&](int frame) {
        SDL_Window* window = Testing::HostWindow();
        ASSERT_NE(window, nullptr);
        const Uint32 windowId = SDL_GetWindowID(window);
        if (frame == 1) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            event.window.windowID = windowId;
            SDL_PushEvent(&event);
            // SDL_PushEvent copies the event, so the variable can be used again; clearing it keeps
            // fields of the previous kind out of the next one.
            event = {};
            event.type = SDL_MOUSEBUTTONDOWN;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 500;
            event.button.y = 250;
            event.button.windowID = windowId;
            SDL_PushEvent(&event);
            event = {};
            event.type = SDL_FINGERDOWN;
            event.tfinger.fingerId = 3;
            event.tfinger.x = 0.5f;
            event.tfinger.y = 0.75f;
            event.tfinger.windowID = windowId;
            SDL_PushEvent(&event);
        }
        if (frame == 2) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    };
    EXPECT_EQ(host.Run(), 0);
    // The quit pushed during the second step is seen before a third one begins.
    EXPECT_EQ(source.deltas.size(), 2u);

    ASSERT_EQ(source.pointers.size(), 2u);
    EXPECT_EQ(source.pointers[0].pointerId, Engine::InputState::MOUSE_POINTER);
    // The scale is 960 / 1000 = 0.96, so x becomes (500 - 218.75) * 0.96 = 270 and y becomes 240.
    EXPECT_NEAR(source.pointers[0].position.x, (500 - 218.75) * 0.96, 1.5);
    EXPECT_NEAR(source.pointers[0].position.y, 250 * 0.96, 1.5);
    // SDL's finger id 3 arrives as pointer 0, the first free one.
    EXPECT_EQ(source.pointers[1].pointerId, 0);
    // Finger positions are fractions: half of 540 is 270 and three quarters of 960 is 720.
    EXPECT_NEAR(source.pointers[1].position.x, 270, 1.5);
    EXPECT_NEAR(source.pointers[1].position.y, 720, 1.5);

    // Focus was already lost, so closing sends the pause and the quit.
    ASSERT_GE(source.calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(source.calls.end() - 3, source.calls.end()),
              (std::vector<std::string>{"blur", "pause", "quit"}));
}

TEST_F(DesktopHostTest, SavesRequestedAndF12ScreenshotsOfTheDrawnFrame) {
    source.drawList.clearColor = {200, 30, 30, 255};
    // The last frame is not drawn, so three frames leave a drawn one after the step that asks for
    // the pictures.
    source.quitAfterFrames = 3;
    DesktopHost host(source, Options());
    const auto requested = folder / "requested.png";
    source.onStep = [&](int frame) {
        if (frame != 1) return;
        host.RequestScreenshot(requested);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&key);
    };
    ASSERT_EQ(host.Run(), 0);

    for (const auto& path : {requested, folder / "screenshot-1.png"}) {
        Engine::Sdl::SurfacePtr shot(IMG_Load(path.c_str()));
        ASSERT_NE(shot, nullptr) << path;
        EXPECT_EQ(shot->w, 540);
        EXPECT_EQ(shot->h, 960);
        Uint8 r = 0, g = 0, b = 0;
        Uint32 pixel = 0;
        // Copies the pixel at column 10, row 10. A row is pitch bytes long, which may be more than
        // width times pixel size, and a pixel may be 3 or 4 bytes, hence the copy into a zeroed
        // value.
        SDL_memcpy(&pixel, static_cast<Uint8*>(shot->pixels) + 10 * shot->pitch + 10 * shot->format->BytesPerPixel,
                   shot->format->BytesPerPixel);
        SDL_GetRGB(pixel, shot->format, &r, &g, &b);
        EXPECT_EQ(r, 200) << path;
        EXPECT_EQ(g, 30) << path;
    }
    // The number 1 is taken by the F12 picture; requested.png does not count.
    EXPECT_EQ(DesktopHost::NextScreenshotPath(folder.path()), folder / "screenshot-2.png");
}

}  // namespace
