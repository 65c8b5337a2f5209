#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/UISlider.h"
#include "support/TestEngine.h"

namespace {

using Engine::Input;
using Ondara::UISlider;

// Content of a tall panel under a one-unit-per-pixel canvas: the screen's
// y runs down, the content's up, so a finger moving up by d pulls it up by d.
class UISliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 0);
        auto* panel = Engine::UIFactory::MakeBox("Panel", canvas, 0, 0, 540, 960);
        guide = Engine::UIFactory::MakeBox("Guide", canvas, 0, 0, 10, 10)->gameObject();
        auto* content = Engine::UIFactory::MakeBox("Content", panel, 0, 0, 500, 2000);
        slider = content->gameObject()->AddComponent<UISlider>();
        slider->posGuide = guide;
        slider->sliderLowerLimit = 0;
        slider->sliderUpperLimit = 800;
        engine.StepFrames(1);
    }

    float Y() const { return slider->transform()->localPosition().y; }
    void Place(float y) { slider->transform()->SetLocalPosition({0, y, 0}); }

    // Presses at the middle of the screen, moves the finger up by each step's
    // pixels, one frame apiece, and releases where it stopped.
    void Drag(const std::vector<float>& upSteps) {
        float y = 480;
        Input::SimulatePointerDown(270, y);
        engine.Step();
        for (float step : upSteps) {
            y -= step;
            Input::SimulatePointerMove(270, y);
            engine.Step();
        }
        Input::SimulatePointerUp(270, y);
        engine.Step();
    }

    Testing::TestEngine engine;
    UISlider* slider = nullptr;
    Engine::GameObject* guide = nullptr;
};

TEST_F(UISliderTest, OnlyALongEnoughDragGlidesOnAndTheGlideDecays) {
    Place(300);
    Drag({6, 6, 6});  // 18 units in all
    EXPECT_NEAR(Y(), 318, 0.01f);
    engine.RunFor(1);
    EXPECT_NEAR(Y(), 318, 0.01f) << "a short drag leaves the content where the finger left it";

    Place(300);
    Drag({10, 10, 10});
    const float released = Y();
    EXPECT_GT(released, 330) << "the release frame glides already";
    EXPECT_NEAR(slider->speed.y, 10 * 0.94f, 1e-3f);
    engine.Step();
    EXPECT_NEAR(slider->speed.y, 10 * 0.94f * 0.94f, 1e-3f);
    engine.RunFor(3);
    // The glide adds 10 * (0.94 + 0.94^2 + ...) = 10 * 0.94 / 0.06 at most.
    EXPECT_NEAR(Y(), 330 + 10 * 0.94f / 0.06f, 1.0f);
    EXPECT_LE(slider->speed.magnitude(), 0.01f);
}

TEST_F(UISliderTest, PullsAtMostAHundredPastALimitAndSpringsBack) {
    Place(0);
    float reached = 0;
    Input::SimulatePointerDown(270, 300);
    engine.Step();
    for (int i = 1; i <= 15; ++i) {  // 150 units down, past the lower limit
        Input::SimulatePointerMove(270, 300 + 10.0f * static_cast<float>(i));
        engine.Step();
        reached = std::min(reached, Y());
    }
    EXPECT_FLOAT_EQ(reached, -100);
    Input::SimulatePointerUp(270, 450);
    engine.Step();
    engine.RunFor(1);
    EXPECT_NEAR(Y(), 0, 0.05f);

    Place(800);
    Drag({50, 50, 50});
    engine.RunFor(1.5);
    EXPECT_NEAR(Y(), 800, 0.05f) << "and past the upper one";
}

TEST_F(UISliderTest, StandsStillWhileItsPanelIsOutOfPlaceOrNotSlidable) {
    Place(300);
    guide->transform()->SetLocalPosition({5, 0, 0});
    Drag({30, 30});
    EXPECT_FLOAT_EQ(Y(), 300);
    EXPECT_EQ(slider->speed, Engine::Vector3::zero());

    guide->transform()->SetLocalPosition({0.5f, 0, 0});  // within one unit counts as in place
    slider->isSlidable = false;
    Drag({30, 30});
    EXPECT_FLOAT_EQ(Y(), 0) << "pinned at the lower limit";
}

TEST_F(UISliderTest, ShowsTheListedObjectsOnlyInsideTheirBand) {
    slider->activatorLowLimit = -100;
    slider->activatorUpLimit = 100;
    auto* rect = Engine::RectTransform::Of(slider->gameObject());
    Engine::GameObject* near = Engine::UIFactory::MakeBox("Near", rect, 0, 50, 10, 10)->gameObject();
    Engine::GameObject* far = Engine::UIFactory::MakeBox("Far", rect, 0, 400, 10, 10)->gameObject();
    near->SetActive(false);
    slider->activeObjList = {near, far};
    engine.Step();
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(far->activeSelf());
    Place(-350);  // the far one comes into the band
    guide->transform()->SetLocalPosition({50, 0, 0});  // culling goes on while the scroller rests
    engine.Step();
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf());
}

}  // namespace
