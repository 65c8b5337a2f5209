/*
 * Checks when the seasonal discounts for the turret, the solar panel and their bundles are
 * offered, using one table row per situation. A row's occurrences, purchases, skins, coin and
 * tutorial state are written first, and then freshly made discount objects are asked for their
 * condition. The Christmas and Valentine discounts on a single item must agree with each other,
 * while the bundles can differ by the skins already owned. The Halloween bundle is expected in
 * each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Storage/LocalData.h"
#include "LiveOps/SpecialEvents/DiscountConditions.h"
#include "LiveOps/SpecialEvents/SpecialEventsFixture.h"

namespace Testing {
namespace {

using Ondara::Analytics::LocalGameEventType;
using Ondara::Storage::LocalData;
using Type = LocalGameEventType;

// A game event that happened a number of times. The extra text narrows it down, such as which ad
// was watched, and is null where the type needs no detail.
struct Occurrence {
    Type type;
    const char* extra;
    int times;
};

// Rows are filled by position, so moving or inserting a member shifts the meaning of each row in
// the table.
struct RuleCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    std::vector<Occurrence> occurrences;
    int turret = 0;
    // A level and not a flag: the rows treat 3 as the panel not yet owned and 5 as owned.
    int silo = 0;
    // Decides between the two items after two passed planets if neither is owned: 0 offers the
    // turret and 1 the panel.
    int coin = 0;
    bool tutorialDone = true;
    std::vector<const Ondara::Storage::StoredKey*> skins;
    // Christmas turret, solar panel, bundle; Valentine bundle; Halloween bundle.
    bool turretRule, solarRule, christmasBundle, valentineBundle;
};

class DiscountRulesTest : public SpecialEventsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DiscountRulesTest, TheRulesReadPurchasesOccurrencesTutorialAndCoin) {
    const RuleCase& c = GetParam();
    for (const Occurrence& o : c.occurrences) Occur(o.type, o.extra, o.times);
    store->Set(LocalData::TurretIap, c.turret);
    store->Set(LocalData::AdvancedSilo, c.silo);
    for (const auto* skin : c.skins) store->Set(*skin, 1);
    // The choice is normally random, so it is fixed here to make the row's result repeatable.
    manager->ChosenRandomPackageBetweenTwo = c.coin;
    // The tutorial counts as done unless an unfinished one exists in the scene, so the object is
    // created only for rows that need the gate closed.
    if (!c.tutorialDone) Engine::GameObject::Create("TutorialManager")->AddComponent<UnfinishedTutorial>();

    EXPECT_EQ(Ondara::ChristmasTurretDiscount().CheckDiscountCondition(), c.turretRule);
    EXPECT_EQ(Ondara::ValentineTurretDiscount().CheckDiscountCondition(), c.turretRule);
    EXPECT_EQ(Ondara::ChristmasSolarPanelDiscount().CheckDiscountCondition(), c.solarRule);
    EXPECT_EQ(Ondara::ValentineSolarPanelDiscount().CheckDiscountCondition(), c.solarRule);
    EXPECT_EQ(Ondara::ChristmasBothDiscount().CheckDiscountCondition(), c.christmasBundle);
    EXPECT_EQ(Ondara::ValentineBothDiscount().CheckDiscountCondition(), c.valentineBundle);
    EXPECT_TRUE(Ondara::HalloweenBundleDiscount().CheckDiscountCondition()) << "always, tutorial or not";
}

// Rows hold pointers to the stored keys themselves, so these names only keep the table readable.
const Ondara::Storage::StoredKey* const XMAS_TURRET = &LocalData::ChristmasTurret;
const Ondara::Storage::StoredKey* const VALENTINE_PANEL = &LocalData::ValentineSolarPanel;

// Neighbouring rows mark the limits: 10 meteors are too few and 11 enough, 1 panel click too few
// and 2 enough. The coin counts only while both items are open: with the panel owned at silo 5,
// coin 1 still gives the turret. The bundles need both items owned. A Christmas skin then closes
// both bundles, while a Valentine skin closes only the Valentine one. In the tutorial rows the
// conditions would otherwise be met, so the false results come from the gate.
INSTANTIATE_TEST_SUITE_P(
    Rules, DiscountRulesTest,
    ::testing::Values(
        RuleCase{"nothing_shown_nothing_offered", {}, 0, 0, 0, true, {}, false, false, false, false},
        RuleCase{"ten_meteors_are_not_interest", {{Type::SHOOT_METEOR, nullptr, 10}}, 0, 0, 0, true, {}, false, false, false, false},
        RuleCase{"eleven_are", {{Type::SHOOT_METEOR, nullptr, 11}}, 0, 0, 0, true, {}, true, false, false, false},
        RuleCase{"a_turret_ad", {{Type::WATCH_AD, "Turret", 1}}, 0, 0, 0, true, {}, true, false, false, false},
        RuleCase{"better_ammunition", {{Type::DO_ADVANCED_UPGRADE, "Better Ammunition", 1}}, 0, 0, 1, true, {}, true, false, false, false},
        RuleCase{"one_panel_click_is_not_interest", {{Type::CLICK_SOLAR_PANEL_BUILDING, nullptr, 1}}, 0, 0, 0, true, {}, false, false, false, false},
        RuleCase{"two_are", {{Type::CLICK_SOLAR_PANEL_BUILDING, nullptr, 2}}, 0, 0, 0, true, {}, false, true, false, false},
        RuleCase{"a_built_panel", {{Type::BUILD_SOLAR_PANEL, nullptr, 1}}, 0, 0, 0, true, {}, false, true, false, false},
        RuleCase{"both_interests_the_turret_wins_its_rule", {{Type::SHOOT_METEOR, nullptr, 11}, {Type::BUILD_SOLAR_PANEL, nullptr, 1}}, 0, 0, 0, true, {}, true, true, false, false},
        RuleCase{"owning_the_turret_ends_its_interest", {{Type::SHOOT_METEOR, nullptr, 11}}, 1, 0, 0, true, {}, false, false, false, false},
        RuleCase{"two_planets_coin_0", {{Type::PASSED_PLANET, nullptr, 2}}, 0, 3, 0, true, {}, true, false, false, false},
        RuleCase{"two_planets_coin_1", {{Type::PASSED_PLANET, nullptr, 2}}, 0, 3, 1, true, {}, false, true, false, false},
        RuleCase{"one_planet_is_not_enough", {{Type::PASSED_PLANET, nullptr, 1}}, 0, 3, 0, true, {}, false, false, false, false},
        RuleCase{"two_planets_panel_owned", {{Type::PASSED_PLANET, nullptr, 2}}, 0, 5, 1, true, {}, true, false, false, false},
        RuleCase{"two_planets_turret_owned", {{Type::PASSED_PLANET, nullptr, 2}}, 1, 3, 0, true, {}, false, true, false, false},
        RuleCase{"both_owned", {}, 1, 5, 0, true, {}, false, false, true, true},
        RuleCase{"both_owned_with_a_christmas_skin", {}, 1, 5, 0, true, {XMAS_TURRET}, false, false, false, false},
        RuleCase{"both_owned_with_a_valentine_skin", {}, 1, 5, 0, true, {VALENTINE_PANEL}, false, false, true, false},
        RuleCase{"the_tutorial_gates_every_path", {{Type::SHOOT_METEOR, nullptr, 11}, {Type::PASSED_PLANET, nullptr, 2}}, 1, 5, 0, false, {}, false, false, false, false},
        RuleCase{"the_tutorial_gates_the_interest_too", {{Type::BUILD_SOLAR_PANEL, nullptr, 1}}, 0, 0, 1, false, {}, false, false, false, false}),
    [](const ::testing::TestParamInfo<RuleCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Testing
