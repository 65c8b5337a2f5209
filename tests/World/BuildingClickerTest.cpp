#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/UI/UIFactory.h"
#include "World/TapFixture.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Ondara::BuildingClicker;
using Testing::BuildingClickerTest;

// Each tap is a press and a release on screen points of tagged tap areas,
// decided by the real raycast against the scene's colliders.
TEST_F(BuildingClickerTest, ATapOpensThePanelOfTheBuildingUnderPressAndReleaseOnly) {
    struct Case {
        const char* name;
        const char* press;
        const char* release;
        std::function<void(BuildingClicker&)> between;  // after the press
        bool disable;
        const char* except;
        const char* expected;
    };
    const auto moveCamera = [](float by) {
        return [by](BuildingClicker& router) {
            Engine::Transform* eye = router.camera->transform();
            eye->SetPosition(eye->position() + Engine::Vector3(by, 0, 0));
        };
    };
    const Case cases[] = {
        {"colony building", "colonies", "colonies", nullptr, false, "", "colonies"},
        {"rocket", "rocket", "rocket", nullptr, false, "", "spacerocketpanel"},
        {"garage", "shipping", "shipping", nullptr, false, "", "shipping"},
        {"turret", "turretMachine", "turretMachine", nullptr, false, "", "turret"},
        {"camera dragged 0.1", "colonies", "colonies", moveCamera(0.1f), false, "", ""},
        {"camera shaken a little", "colonies", "colonies", moveCamera(0.05f), false, "", "colonies"},
        {"released on another building", "colonies", "shipping", nullptr, false, "", ""},
        {"blocked with no exception", "shipping", "shipping", nullptr, true, "", ""},
        {"blocked but for the garage", "shipping", "shipping", nullptr, true, "shipping", "shipping"},
        {"blocked but for the garage, other building", "colonies", "colonies", nullptr, true, "shipping", ""},
        {"unblocked keeps its exception", "colonies", "colonies", nullptr, false, "shipping", "colonies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        Router()->disable = c.disable;
        Router()->except = c.except;
        const Engine::Vector3 eye = Router()->camera->transform()->position();
        Press(ScreenOf(c.press));
        if (c.between) c.between(*Router());
        const Vector2 release = ScreenOf(c.release);
        Release(release);
        EXPECT_EQ(OpenPanels(), c.expected);
        Router()->camera->transform()->SetPosition(eye);
    }
}

// A vehicle on the road honks at the press with the sound its number names,
// and opens nothing.
TEST_F(BuildingClickerTest, ATapOnAVehicleHonksInItsOwnVoice) {
    CloseAll();
    Engine::GameObject* vehicle = Engine::GameObject::FindWithTag("car");
    ASSERT_NE(vehicle, nullptr);
    const std::string sound = "car" + vehicle->name();
    ClearRecords();
    const Vector2 at = ScreenOf("car");
    Press(at);
    EXPECT_EQ(Played(sound), 1) << sound;
    Release(at);
    EXPECT_EQ(Played(sound), 1);
    EXPECT_EQ(OpenPanels(), "");
}

// With a panel's blur shown nothing is tapped, not even a meteor; without it
// a press on a meteor knocks it down unless the turret is bought.
TEST_F(BuildingClickerTest, MeteorsFallAtThePressUnlessBlurredBlockedOrTheTurretIsBought) {
    struct Case {
        const char* name;
        bool blur;
        bool disable;
        int turret;
        bool falls;
    };
    for (const Case c : {Case{"open world", false, false, 0, true}, Case{"blur shown", true, false, 0, false},
                         Case{"tutorial block", false, true, 0, false},
                         Case{"turret bought", false, false, BoostManagement::BOUGHT, false}}) {
        SCOPED_TRACE(c.name);
        CloseAll();
        if (c.blur) Panels()->ActivateBlur();
        Router()->disable = c.disable;
        Activation()->turretBoostNum = c.turret;
        MeteorScript* meteor = MeteorAt(-6, 16);
        engine.Step();
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(meteor->transform()->position());
        Press({screen.x, screen.y});
        EXPECT_EQ(meteor->fallingPerm, c.falls);
        EXPECT_EQ(meteor->meteorClickedByHuman, c.falls);
        Release({screen.x, screen.y});
        if (c.blur) Panels()->DisableBlur();
        Engine::Destroy(meteor->Root());
        engine.Step();
    }
}

// A press over a UI element is the UI's: the building under it stays shut,
// for the mouse and for a finger alike.
TEST_F(BuildingClickerTest, APressOverTheUIOpensNothing) {
    CloseAll();
    Engine::RectTransform* canvas = Engine::UIFactory::MakeCanvas("Cover", 50);
    Engine::UIFactory::AddImage(Engine::UIFactory::MakeBox("Sheet", canvas, 0, 0, 4000, 4000), Engine::Color::FromBytes(0, 0, 0, 40));
    const Vector2 garage = ScreenOf("shipping");
    Press(garage);
    Release(garage);
    EXPECT_EQ(OpenPanels(), "");
    Input::SimulateTouch(0, Engine::TouchPhase::BEGAN, garage.x, garage.y);
    engine.Step();
    Input::SimulateTouch(0, Engine::TouchPhase::ENDED, garage.x, garage.y);
    engine.Step();
    EXPECT_EQ(OpenPanels(), "");
    Engine::Destroy(canvas->gameObject());
    engine.Step();
    Press(garage);
    Release(garage);
    EXPECT_EQ(OpenPanels(), "shipping") << "the same tap without the cover";
}

// A second finger taps like the first while the first stays down elsewhere.
TEST_F(BuildingClickerTest, ASecondFingerTapOpensItsBuilding) {
    CloseAll();
    const Vector2 garage = ScreenOf("shipping");
    Input::SimulateTouch(0, Engine::TouchPhase::BEGAN, 5, 5);
    engine.Step();
    Input::SimulateTouch(1, Engine::TouchPhase::BEGAN, garage.x, garage.y);
    engine.Step();
    EXPECT_EQ(OpenPanels(), "");
    Input::SimulateTouch(1, Engine::TouchPhase::ENDED, garage.x, garage.y);
    engine.Step();
    EXPECT_EQ(OpenPanels(), "shipping");
    Input::SimulateTouch(0, Engine::TouchPhase::ENDED, 5, 5);
    engine.Step();
}

}  // namespace
