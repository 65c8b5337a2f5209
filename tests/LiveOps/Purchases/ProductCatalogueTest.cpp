/*
 * Buys or delivers each store product once and compares everything it may grant with one table
 * row. The test runs each row in two ways: bought in the running game, or already pending when the
 * store opens. It loads the game scene, sets up events, the gem bank and an open panel, notes the
 * starting levels, and only then lets the product through. Grants a row does not name are checked
 * too, so a product that gives too much also fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Purchases/PurchasesFixture.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "support/EventDates.h"

namespace Testing {
namespace {

using Ondara::Storage::LocalData;
using Ondara::Storage::StoredKey;

// What one product grants. The Christmas event runs; Valentine and
// Halloween exist but do not.
struct ProductRow {
    // The key is the store's product id and also forms the analytics event name, "iap_" plus the
    // key, and the test's name.
    const char* key;
    double gems;
    bool turret = false;
    bool advancedSolar = false;
    int spins = 0;
    // Skins are held as addresses of the LocalData keys and compared as pointers, so rows must
    // point at those same objects.
    std::vector<const StoredKey*> skins = {};
    std::vector<const char*> research = {};  // one level each
    bool boost = false;
    bool closesPanels = false;
    bool premium = false;
    bool collector = false;
};

const StoredKey* const XMAS_TURRET = &LocalData::ChristmasTurret;
const StoredKey* const XMAS_SOLAR = &LocalData::ChristmasSolarPanel;
const StoredKey* const VAL_TURRET = &LocalData::ValentineTurret;
const StoredKey* const VAL_SOLAR = &LocalData::ValentineSolarPanel;
const StoredKey* const HAL_TURRET = &LocalData::HalloweenTurret;
const StoredKey* const HAL_SOLAR = &LocalData::HalloweenSolarPanel;

// Values go by position in the order of ProductRow's fields, so a new field belongs at the end or
// every longer row shifts. With their event over, the single Valentine items grant no skin, while
// the Valentine bundle and the Halloween packs still grant theirs.
const ProductRow ROWS[] = {
    {"boxofdiamonds", 6000},
    {"diamondspile", 1500},
    {"spacecart", 25000},
    {"rocketofdiamonds", 65000},
    {"houseofdiamonds", 100000},
    {"elderofdiamonds", 200000},
    {"gemcollector", 0, false, false, 0, {}, {}, false, false, false, true},
    {"meteorturret", 0, true},
    {"advancedsolarpanel", 0, false, true},
    {"turret50kgems", 50000, true, false, 0, {}, {}, false, true},
    {"christmasturret", 50000, true, false, 0, {XMAS_TURRET}, {}, false, true},
    {"christmassolar", 50000, false, true, 0, {XMAS_SOLAR}, {}, false, true},
    {"christmasskinbundle", 50000, false, false, 0, {XMAS_TURRET, XMAS_SOLAR}, {}, false, true},
    {"valentinasturret", 50000, true, false, 0, {}, {}, false, true},
    {"valentinassolar", 50000, false, true, 0, {}, {}, false, true},
    {"valentinasskinbundle", 50000, false, false, 0, {VAL_TURRET, VAL_SOLAR}, {}, false, true},
    {"jumpstartxmaspack", 6000, false, true, 15, {XMAS_SOLAR}, {}, false, true},
    {"fasttracknewyearpack", 25000, true, false, 30, {XMAS_TURRET}, {"Hold Button"}, false, true},
    {"ultimatechristmaspack", 200000, true, true, 70, {XMAS_TURRET, XMAS_SOLAR}, {"Hold Button"}, false, true},
    {"zombiesgemspack", 6000, false, true, 0, {HAL_SOLAR}, {}, false, true},
    {"ghostschestpack", 25000, true, false, 0, {HAL_TURRET}, {"Hold Button"}, false, true},
    {"vampirestreasurepack", 200000, true, true, 0, {HAL_TURRET, HAL_SOLAR}, {"Hold Button"}, true, true},
    {"starterpackone", 7000, false, false, 0, {}, {"Hold Button", "Multiple Upgrades"}, false, true},
    {"starterpacktwo", 15000, true, true, 0, {}, {}, false, true},
    {"premium_membership", 0, false, false, 0, {}, {}, false, false, true},
};

// Each skin is checked for each product, so one granted by mistake is caught as well.
const std::vector<const StoredKey*> ALL_SKINS = {XMAS_TURRET, XMAS_SOLAR, VAL_TURRET, VAL_SOLAR, HAL_TURRET, HAL_SOLAR};

struct Case {
    ProductRow row;
    bool initiated;  // bought here and now; else delivered at start
};

class ProductCatalogueTest : public PurchasesTest, public ::testing::WithParamInterface<Case> {
protected:
    int ResearchLevel(const std::string& name) const {
        for (const auto& tier : Ondara::EpicResearchManager::Instance->tierList) {
            for (const auto& item : tier.tierSpec) {
                if (item->eResearchName == name) return item->currentResearchNum;
            }
        }
        // Tells an unknown name apart from a research still at level 0.
        return -1;
    }

    // Gives 0 both for a boost that was never owned and for one whose entry has been used up.
    int MegaDrills() const {
        for (const auto& [boost, count] : Ondara::Boosts::BoostManager::Instance->OwnedBoosts) {
            if (boost->Name == "Mega Drill Coating") return count;
        }
        return 0;
    }

    Ondara::Storage::LocalDatabase& Keys() const { return *Ondara::Storage::LocalDatabase::Instance; }
};

TEST_P(ProductCatalogueTest, GrantsItsRowOnce) {
    const ProductRow& row = GetParam().row;
    const bool initiated = GetParam().initiated;
    // Starting from 5 shows that spins are added and not overwritten: "fasttracknewyearpack" with
    // its 30 must end at 35.
    engine.preferences().SetInt("wheelspinnum", 5);
    // Delivered at start: the store opens once the scene is set up below.
    if (!initiated) {
        store->pending = {{row.key, "t-row", false, std::nullopt}};
        // This has to precede the scene load, or the pending product could arrive before the
        // events and the starting levels are in place.
        store->ready = false;
    }
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
    engine.Step();
    OpenEvent("Christmas");
    // Both ends of the window lie in the past, so the event exists but is over.
    OpenEvent("Valentine", -30, -20);
    OpenEvent("Halloween", -30, -20);
    // Gives the collector something to pay out; its row expects the bank to be empty afterwards.
    Ondara::UfoBank::Instance->gatheredGem = 50;
    // The boosts load over several frames, and the product's boost can be granted only once they
    // are there.
    if (row.boost) {
        ASSERT_TRUE(engine.RunUntil([] { return Ondara::Boosts::BoostManager::Instance->Initialized; }, 6));
    }
    // Levels are noted before the grant, since the checks below look for a rise of one and not for
    // a fixed level.
    const int holdBefore = ResearchLevel("Hold Button");
    const int multipleBefore = ResearchLevel("Multiple Upgrades");
    const int drillsBefore = MegaDrills();
    auto* panels = Ondara::GameSceneManager::Instance;
    // An open panel is needed to see whether the product closes it.
    panels->OpenScene(panels->GetScene("settingsmain"), false);
    store->ready = true;
    if (initiated) {
        // The purchase manager needs some frames to initialize, and a purchase is made only after
        // that.
        engine.RunFor(1.2);
        ASSERT_TRUE(manager().IsInitialized);
        Buy(row.key);
        store->Complete("t-row");
    }
    engine.RunFor(row.collector ? 3 : 1.2);  // the collector's payout flies in

    // Comparing the whole list also catches a transaction that is finished twice.
    EXPECT_EQ(store->finished, std::vector<std::string>{"t-row"});
    if (row.collector) {
        // Only a lower bound, because the bonus comes on top of the 50 gathered gems.
        EXPECT_GE(Gems(), 50) << "the collector's gems and its bonus";
        EXPECT_EQ(Ondara::UfoBank::Instance->gatheredGem, 0);
    } else {
        EXPECT_EQ(Gems(), row.gems);
    }
    if (row.gems > 0) {
        EXPECT_EQ(EventCount("earn_virtual_currency"), 1);
    }
    EXPECT_EQ(Keys().GetInt(LocalData::TurretIap), row.turret ? 1 : 0);
    EXPECT_EQ(Keys().GetInt(LocalData::AdvancedSilo), row.advancedSolar ? 5 : 0);
    EXPECT_EQ(Keys().GetInt(LocalData::WheelSpinNum), 5 + row.spins);
    for (const StoredKey* skin : ALL_SKINS) {
        const bool granted = std::find(row.skins.begin(), row.skins.end(), skin) != row.skins.end();
        EXPECT_EQ(Keys().GetInt(*skin), granted ? 1 : 0) << skin->Key;
    }
    // The names are C strings, so one side becomes a std::string; comparing the pointers would not
    // compare the text.
    const auto has = [&](const char* name) { return std::find_if(row.research.begin(), row.research.end(), [&](const char* r) { return std::string(r) == name; }) != row.research.end(); };
    EXPECT_EQ(ResearchLevel("Hold Button"), holdBefore + (has("Hold Button") ? 1 : 0));
    EXPECT_EQ(ResearchLevel("Multiple Upgrades"), multipleBefore + (has("Multiple Upgrades") ? 1 : 0));
    EXPECT_EQ(MegaDrills(), drillsBefore + (row.boost ? 1 : 0));
    EXPECT_EQ(panels->CheckSceneOpen("settingsmain"), !row.closesPanels);
    EXPECT_EQ(Ondara::GalaxyClubSubscriptionManager::Instance->IsGalaxyClubSubscribed, row.premium);
    EXPECT_EQ(Ondara::AnimalCreator::Instance->ClubMultiplier, row.premium ? 2 : 1);
    // The condition groups as (premium or collector) ? 1 : 0, so either product brings the bank to
    // level 1.
    EXPECT_EQ(Ondara::UfoBank::Instance->ufoBankLevel, row.premium || row.collector ? 1 : 0);
    EXPECT_EQ(EventCount(std::string("iap_") + row.key), initiated ? 1 : 0) << "only a purchase made here is celebrated";
    if (row.turret && std::string(row.key) != "turret50kgems") {
        EXPECT_EQ(Item("meteorturret").PriceText, Ondara::LocalizationFacade::GetText("iap_active"));
    }
}

// Each of the 25 rows appears twice, which makes 50 cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (bool initiated : {true, false}) {
        for (const ProductRow& row : ROWS) cases.push_back({row, initiated});
    }
    return cases;
}

// GoogleTest needs unique names made of letters, digits and underscores, so keys must keep to
// these. The suffix separates the two runs of a row, as in "starterpackone_bought" and
// "starterpackone_delivered".
INSTANTIATE_TEST_SUITE_P(Products, ProductCatalogueTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.row.key) + (info.param.initiated ? "_bought" : "_delivered");
});

}  // namespace
}  // namespace Testing
