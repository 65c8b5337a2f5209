/*
 * Draws panels into a picture in memory and judges them by single pixels, without a window. A
 * striped world is laid under the real panels, the engine is run long enough for a panel to open
 * or close, and its draw list is then drawn to a 540 by 960 target. The card's colour shows that
 * the panel is there, and the spread of green along one row tells sharp stripes from blurred ones.
 * A frame must be run and then drawn before its pixels are read.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

constexpr int STRIPE_WIDTH = 6;
constexpr int STRIPES_Y = 60;  // a row above the panel's card, where only the backdrop lies
constexpr Engine::Color32 PANEL_CARD{34, 42, 74, 255};

// Sharp white and red stripes over the whole screen, standing in for the
// colony: the blur must smear them.
void AddStripedWorld() {
    auto* canvas = Engine::RectTransform::Create("World", static_cast<Engine::Transform*>(nullptr));
    canvas->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = 0;
    for (int x = 0; x < 540; x += STRIPE_WIDTH) {
        auto* stripe = Engine::RectTransform::Create("Stripe", canvas);
        // Anchored to the left edge over the full height, so the height in the size delta is 0 and
        // just the width counts. With the pivot on the left side, the x position is the stripe's
        // left edge.
        stripe->SetAnchors({0, 0}, {0, 1});
        stripe->SetPivot({0, 0.5f});
        stripe->SetSizeDelta({STRIPE_WIDTH, 0});
        stripe->SetAnchoredPosition({static_cast<float>(x), 0});
        auto* image = stripe->gameObject()->AddComponent<Engine::Image>();
        // Even stripes are white and odd ones red: x = 0 gives 0, white; x = 6 gives 1, red; x =
        // 12 gives 2, white. Only green and blue differ between the two colours, which is why
        // green is measured.
        image->color = (x / STRIPE_WIDTH) % 2 == 0 ? Engine::Color::white() : Engine::Color(1, 0, 0);
    }
}

// The spread of the green channel along the stripes' row: 255 where they are
// sharp (white against red), small where they are blurred.
int GreenSpread(const Engine::Sdl::OffscreenTarget& target, int& lowest, int& highest) {
    // Starting from the opposite ends lets the first pixel set both values. The 340 pixels read
    // cover more than fifty stripes, so both colours are met, and the screen's side edges are left
    // out.
    lowest = 255;
    highest = 0;
    for (int x = 100; x < 440; ++x) {
        const int green = target.PixelAt(x, STRIPES_Y).g;
        lowest = std::min(lowest, green);
        highest = std::max(highest, green);
    }
    return highest - lowest;
}

TEST(PanelRender, AnOpenPanelLiesOverTheBlurredDarkenedColony) {
    Testing::TempDir folder;
    {
        Testing::TestEngine engine;
        Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        AddStripedWorld();
        Ondara::PanelsScene scene = Ondara::AddPanelsToGameScene();
        // Gives the panels time to set themselves up while closed; the second test leaves this out
        // on purpose.
        engine.RunFor(0.2);

        Engine::Sdl::OffscreenTarget target(540, 960);
        target.Draw(engine.runtime().drawList());
        int lowest = 0;
        int highest = 0;
        // Checks the measure itself first: white has a green of 255 and pure red has 0, so sharp
        // stripes give the full 255.
        ASSERT_EQ(GreenSpread(target, lowest, highest), 255) << "no panel open: the stripes are sharp";

        scene.navigator->SceneOpener("colonies", 0, true);
        engine.RunFor(0.7);
        target.Draw(engine.runtime().drawList());
        const auto shot = folder / "panel.png";
        ASSERT_TRUE(target.SavePng(shot));

        const Engine::Color32 card = target.PixelAt(270, 500);
        EXPECT_EQ(card, PANEL_CARD) << "the panel's card in the middle of the screen";
        EXPECT_EQ(target.PixelAt(30, 300), PANEL_CARD) << "the card reaches its left margin once the slide is over";
        EXPECT_LT(GreenSpread(target, lowest, highest), 60) << "the backdrop smears the stripes";
        // A red stripe alone has no green, so a lowest value above 30 means that its white
        // neighbours have spread into it.
        EXPECT_GT(lowest, 30);
        EXPECT_LT(highest, 128) << "and darkens them: a white and red mix would be about 128";

        // The backdrop was read back once when the panel opened, not every frame.
        const std::size_t captures = target.renderer().backdropCaptures();
        EXPECT_EQ(captures, 1u);
        for (int frame = 0; frame < 5; ++frame) {
            engine.Step();
            target.Draw(engine.runtime().drawList());
        }
        EXPECT_EQ(target.renderer().backdropCaptures(), captures);
        EXPECT_LT(GreenSpread(target, lowest, highest), 60);
        // An empty name closes the open panel. The 0.4 that follows lets it go away before it is
        // opened again, so that the second opening is a new one.
        scene.navigator->SceneOpener("", 10, true);
        engine.RunFor(0.4);
        scene.navigator->SceneOpener("colonies", 0, true);
        engine.RunFor(0.7);
        target.Draw(engine.runtime().drawList());
        EXPECT_EQ(target.renderer().backdropCaptures(), captures + 1) << "opened again: a new picture";

        // Reads the file back from disk to show that it is a real picture of the target's full
        // size.
        Engine::Sdl::SurfacePtr saved(IMG_Load(shot.c_str()));
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->w, 540);
        EXPECT_EQ(saved->h, 960);
    }
}

// The game's first frames may open a panel (the welcome-back offer) before
// the navigator has parked its panels: it must still be drawn.
TEST(PanelRender, APanelOpenedBeforeTheSetUpIsDrawnOverTheBlur) {
    Testing::TestEngine engine;
    Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    AddStripedWorld();
    Ondara::PanelsScene scene = Ondara::AddPanelsToGameScene();
    // Called before the engine has run a single frame, so the panel's opening comes ahead of the
    // navigator's own set-up.
    scene.navigator->SceneOpener("welcome back", 0, false);
    engine.RunFor(0.7);

    Engine::Sdl::OffscreenTarget target(540, 960);
    target.Draw(engine.runtime().drawList());
    ASSERT_TRUE(target.SavePng("panel-opened-early.png"));  // into the build folder
    EXPECT_EQ(target.PixelAt(270, 500), PANEL_CARD);
    int lowest = 0;
    int highest = 0;
    EXPECT_LT(GreenSpread(target, lowest, highest), 60);

    scene.navigator->SceneOpener("", 10, true);
    engine.RunFor(0.4);
    target.Draw(engine.runtime().drawList());
    EXPECT_EQ(GreenSpread(target, lowest, highest), 255) << "closed: the colony is sharp again";
}

}  // namespace
