/*
 * Steps the game app for three frames, draws its draw list into an offscreen target and compares
 * three pixels with the expected colours.
 */
#include <gtest/gtest.h>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

// Each colour channel may be off by up to 7: for 16, a value of 23 passes and 24 does not. Alpha
// is not compared.
bool Near(Engine::Color32 seen, Engine::Color32 expected) {
    auto close = [](int a, int b) { return a - b < 8 && b - a < 8; };
    return close(seen.r, expected.r) && close(seen.g, expected.g) && close(seen.b, expected.b);
}

TEST(LoadingSceneRender, DrawsBackgroundSliderAndSpinnerWithoutTheEventSkin) {
    Testing::TempDir data;
    {
        // The app lives in its own block, so it is gone before the log file is closed.
        GameApp app({true, 0, data.path().string(), ""});
        for (int i = 0; i < 3; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);

        Engine::Sdl::OffscreenTarget target(540, 960);
        target.Draw(app.runtime().drawList());
        ASSERT_TRUE(target.SavePng(data / "loading.png"));

        EXPECT_TRUE(Near(target.PixelAt(10, 10), {16, 20, 40, 255})) << "plain background, not the event skin";
        EXPECT_TRUE(Near(target.PixelAt(460, 780), {40, 48, 80, 255})) << "the slider's empty track";
        EXPECT_TRUE(Near(target.PixelAt(270, 680), {255, 170, 40, 255})) << "the spinner";
        EXPECT_TRUE(std::filesystem::file_size(data / "loading.png") > 0);
    }
    Engine::Log::CloseFile();
}

}  // namespace
}  // namespace Ondara::App
