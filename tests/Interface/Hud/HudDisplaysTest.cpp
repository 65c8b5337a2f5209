/*
 * Checks the HUD's read-only displays against tables of amounts and expected texts, positions or
 * sprite indexes. The formulas that are static functions are tested as plain calls without a
 * scene, while the rows, the slider and the rocket icon need the HUD from BuildHud. The percent
 * bar has a fixture of its own, which builds a single bar on a bare engine.
 */
#include <cmath>

#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "HudFixture.h"
#include "Interface/Components/PercentBar.h"
#include "Interface/Hud/GeneralHudDisplay.h"
#include "Interface/Hud/RocketBarScp.h"
#include "Interface/Hud/RocketCapacityBarDisplay.h"
#include "Interface/Hud/SciencePointsDisplay.h"

namespace Testing {
namespace {

using Ondara::UI::Display::GeneralHudDisplay;

class HudDisplaysTest : public HudSceneTest {};

TEST_F(HudDisplaysTest, TheTopRowsShowTheEconomysAmountsInTheirLayouts) {
    BuildHud();
    // The unit is fetched from the localisation, so the expected income text follows whichever
    // language is active.
    const std::string second = Ondara::LocalizationFacade::GetText(Ondara::WordIDs::time_sec);
    struct Case {
        double money, income, counted;
        int walking;
        double gems, science;
        const char *moneyText, *incomeNumber, *astronauts, *gemText, *scienceText;
    };
    // The rows round differently. Money of 1234.5 drops its fraction and gets a separator, while
    // science of 1234.5 rounds up to 1235 without one. Income of 42.125 rounds its half up to
    // 42.13, and the astronaut row adds the walking ones: 99 + 2 = 101.
    const Case cases[] = {
        {0, 0, 99, 2, 0, 0, "0.00", "0.00", "101", "0", "0"},
        {1234.5, 42.125, 99, 0, 1234567, 1234.5, "1,234", "42.13", "99", "1,234,567", "1235"},
    };
    for (const Case& c : cases) {
        wallet->moneyNum = c.money;
        wallet->diamondNum = c.gems;
        Ondara::PrestigeManager::Instance->prestigeGathered = c.science;
        engine.Step();
        // The economy recounts its own fields each frame; the displays read them as they are then.
        wallet->moneyPerSec = c.income;
        wallet->astronautNum = c.counted;
        wallet->walkingnum = c.walking;
        // Called directly instead of stepping, since another frame would let the economy overwrite
        // the three values just set.
        hud.general->Refresh();
        EXPECT_EQ(TextAt("TopHud/Money/MoneyText"), c.moneyText);
        EXPECT_EQ(TextAt("TopHud/IncomeText"),
                  std::string(c.incomeNumber) + "<color=#666666><size=80%>/" + second + "</size></color>");
        EXPECT_EQ(TextAt("TopHud/Astronauts/Value"), c.astronauts);
        EXPECT_EQ(TextAt("TopHud/Gems/Value"), c.gemText);
        EXPECT_EQ(TextAt("TopHud/Science/Value"), c.scienceText);
    }
}

TEST(GalaxyProgressTest, FollowsTheCubeRootLikeCurveAndTruncates) {
    struct Case {
        double value, required;
        int shown;
    };
    // A tenth of the requirement has a cube root of about 0.464 and shows 46. At 999999 of 1e6 the
    // result is just under 100 and must show 99, so 100 appears only when the requirement is met.
    // Twice the requirement still shows 100.
    const Case cases[] = {
        {0, 1e6, 0}, {1e5, 1e6, 46}, {999999, 1e6, 99}, {1e6, 1e6, 100}, {2e6, 1e6, 100}, {1, 1e9, 0}, {8e8, 1e9, 92},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralHudDisplay::GalaxyProgress(c.value, c.required), c.shown) << c.value << " of " << c.required;
    }
}

TEST_F(HudDisplaysTest, TheGalaxySliderIsFullOnTheLastPlanet) {
    BuildHud();
    auto* slider = hud.general->galaxySlider.Get();
    // Planet indexes start at zero, so the last one is the size minus one.
    Ondara::StoryManager::Instance->mapIndex = static_cast<int>(Ondara::Planets::PlanetDataController::Instance->planets.size()) - 1;
    hud.general->SetProgressBar();
    EXPECT_EQ(slider->value(), 100);
}

TEST(RocketCapacityBarTest, RidesAnArcAlongTheBar) {
    using Bar = Ondara::RocketCapacityBarDisplay;
    struct Case {
        float share;
        bool big;
        float fill, x, y, angle;
    };
    // The x position, angle and fill are linear in the share: x runs from -68 to 68, the angle
    // from 30 to -30. The height peaks at a half and falls by 40 per unit of share on both sides,
    // so a quarter is 10 lower; the big layout adds 12.5. A share of 1.5 is not clamped and
    // continues past the end to x = 136.
    const Case cases[] = {
        {0, false, 0.414f, -68, 110, 30},   {0.5f, false, 0.5f, 0, 130, 0},    {1, false, 0.586f, 68, 110, -30},
        {0.5f, true, 0.5f, 0, 142.5f, 0},   {0.25f, true, 0.457f, -34, 132.5f, 15}, {1.5f, false, 0.672f, 136, 90, -60},
    };
    for (const Case& c : cases) {
        const Bar::Pose pose = Bar::Target(c.share, c.big);
        EXPECT_NEAR(pose.fill, c.fill, 1e-5) << c.share;
        EXPECT_NEAR(pose.x, c.x, 1e-4) << c.share;
        EXPECT_NEAR(pose.y, c.y, 1e-4) << c.share;
        EXPECT_NEAR(pose.angle, c.angle, 1e-4) << c.share;
    }
    // 50 / (90 + 10) is exactly 0.5 in binary, so a plain equality is enough.
    EXPECT_EQ(Bar::LoadShare(50, 90, 10), 0.5f) << "the research's added room counts";
}

TEST_F(HudDisplaysTest, TheRocketIconEasesTowardsItsPlace) {
    BuildHud();
    Engine::Transform* widget = hud.bottomHud->transform()->Find("RocketLoad");
    auto* bar = widget->gameObject()->GetComponent<Ondara::RocketCapacityBarDisplay>();
    wallet->astronautInRocket = wallet->rocketCapacity / 2;
    engine.RunFor(2);
    // The load is set to half again because the economy has been running for two seconds and may
    // have changed it. The last second then lets the icon settle within the tolerance.
    wallet->astronautInRocket = wallet->rocketCapacity / 2;
    engine.RunFor(1);
    EXPECT_NEAR(bar->rocketImage->anchoredPosition().x, 0, 0.5);
    EXPECT_NEAR(bar->rocketImage->anchoredPosition().y, 130, 0.5) << "half full: the top of the arc";
    EXPECT_NEAR(bar->capacityBar->fillAmount, 0.5f, 0.01f);
}

TEST(RocketBarLooksTest, OneLookPerLoadBand) {
    // The pairs sit on both sides of each border: 31 and 30, 11 and 10, 6 and 5, 1 and 0. Zero has
    // a look of its own, and a negative percentage gives -1, which is no valid index.
    const std::pair<int, int> cases[] = {{100, 0}, {31, 0}, {30, 1}, {11, 1}, {10, 2}, {6, 2}, {5, 3}, {1, 3}, {0, 4}, {-1, -1}};
    for (const auto& [percentage, look] : cases) EXPECT_EQ(Ondara::RocketBarScp::LookIndex(percentage), look) << percentage;
}

class PercentBarTest : public ::testing::Test {
protected:
    // Builds a bar whose object starts at x = 200 with an x scale of 2; the expected values below
    // derive from these two numbers. The owner stays inactive until the fields are set, so the
    // component first becomes active fully wired.
    Ondara::PercentBar* MakeBar(bool smooth, bool newMode) {
        Engine::GameObject* owner = Engine::GameObject::Create("PercentBar");
        owner->SetActive(false);
        Engine::GameObject* barObject = Engine::GameObject::Create("Bar", owner->transform());
        barObject->transform()->SetLocalPosition({200, 5, 0});
        barObject->transform()->SetLocalScale({2, 1, 1});
        auto* bar = owner->AddComponent<Ondara::PercentBar>();
        bar->_barObj = barObject;
        bar->_textObj = Engine::RectTransform::Create("Text", owner->transform())->gameObject()->AddComponent<Engine::UIText>();
        bar->smooth = smooth;
        bar->newMode = newMode;
        owner->SetActive(true);
        return bar;
    }
    TestEngine engine;
};

// In this mode the bar moves left by 2 for each percent, from x = 200 at zero. The sharp bar at
// 150 lands on 200 - 300 = -100, and at 25 on 200 - 50 = 150. The smooth bar aims for the clamped
// 100, which is x = 0, and needs the three seconds to get there.
TEST_F(PercentBarTest, TheLegacyBarClampsItsTextAndItsSmoothMove) {
    Ondara::PercentBar* sharp = MakeBar(false, false);
    Ondara::PercentBar* smooth = MakeBar(true, false);
    for (auto* bar : {sharp, smooth}) bar->_percentage = 150;
    engine.RunFor(3);
    EXPECT_EQ(sharp->_textObj->text, "100%");
    EXPECT_FLOAT_EQ(sharp->_barObj->transform()->localPosition().x, -100) << "the sharp bar uses 150 and runs past its end";
    EXPECT_NEAR(smooth->_barObj->transform()->localPosition().x, 0, 0.01) << "the smooth one stops at 100";
    sharp->_percentage = 25;
    engine.Step();
    EXPECT_EQ(sharp->_textObj->text, "25%");
    EXPECT_FLOAT_EQ(sharp->_barObj->transform()->localPosition().x, 150);
}

TEST_F(PercentBarTest, TheNewModeStretchesFromTheStartScale) {
    Ondara::PercentBar* bar = MakeBar(false, true);
    bar->_percentage = 30;
    bar->maxPercentage = 60;
    engine.Step();
    // 30 of 60 is half, so the start scale of 2 becomes 1. The start scale itself must stay as it
    // was, since it is the base of the calculation.
    EXPECT_FLOAT_EQ(bar->_barObj->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(bar->startScale.x, 2);
}

}  // namespace
}  // namespace Testing
