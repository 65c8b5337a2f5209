/*
 * Pins down the catalogue of stored keys that LocalData::All() returns. The first test checks
 * totals: the number of keys, distinct texts, keys by type and temporary keys. The second compares
 * the catalogue row by row with a written-out table, so a changed text, type, flag or position is
 * reported under its key. Neither needs an engine or a store. Adding a key means a new row at its
 * place in the table, new totals here and new key counts in LocalDatabaseTest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "Foundation/Storage/LocalData.h"

namespace Ondara::Storage {
namespace {

TEST(LocalDataTest, CatalogueHoldsEveryKeyOnceWithItsTypeAndSurvival) {
    const auto& all = LocalData::All();
    // A wrong size ends the test here, since the totals below are counted against 114.
    ASSERT_EQ(all.size(), 114u);

    // A set keeps one copy of equal texts, so two keys sharing a text would leave 113. Such keys
    // would also share one entry in the preferences, where a write to one overwrites the other.
    // Spellings that differ only in case count as different here.
    std::set<std::string> texts;
    for (const auto& key : all) texts.insert(key.Key);
    EXPECT_EQ(texts.size(), 114u) << "key texts must be distinct";

    // Returns the signed difference type of the iterators, which is why the expected totals have
    // no u suffix, unlike the sizes above.
    auto count = [&](auto pred) { return std::count_if(all.begin(), all.end(), pred); };
    // 75 and 39 add up to 114, so the catalogue holds no FLOAT key. Changing a key's type moves
    // one from one total to the other.
    EXPECT_EQ(count([](const StoredKey& k) { return k.KeyType == StoredKeyType::INT; }), 75);
    EXPECT_EQ(count([](const StoredKey& k) { return k.KeyType == StoredKeyType::STRING; }), 39);
    // Five texts and fourteen ints, which leaves 95 keys that survive. DeleteTemporary wipes these
    // 19 and a planet change refuses writes to them, so a flag set the wrong way either loses a
    // value or carries it over.
    EXPECT_EQ(count([](const StoredKey& k) { return !k.IsSaved; }), 19);
}

// The saved game's format, key by key in declared order: look-alike texts
// ("tutorialsitu" and "TutorialIndex", "rocketlaunchcount" and
// "persistentRocketLaunchCount") and their mixed spellings included.
TEST(LocalDataTest, EveryKeyHasItsTextTypeAndSurvivalInDeclaredOrder) {
    constexpr StoredKeyType INT = StoredKeyType::INT;
    constexpr StoredKeyType STRING = StoredKeyType::STRING;
    // The expected text, type and survival are written out as literals, so the test does not take
    // its expectations from the catalogue that it checks.
    struct Row {
        // A reference to the catalogue's own key, not a copy; a renamed or removed field already
        // fails at compile time.
        const StoredKey& field;
        // Cannot be derived from the field name: C++ names may not start with a digit, so
        // TwoHalfPlanetPassed stands for "2halfPlanetPassed", LegacyTutorialSituation is stored as
        // "tutorialsitu", and some texts have underscores or capitals. The text is also the member
        // name in exported JSON, where a name that is not registered is reported and not loaded,
        // so a respelled key loses the value saved under its old text.
        const char* text;
        StoredKeyType type;
        // False for keys that are wiped with the temporary data. They are not all grouped at the
        // end: the five temporary texts close the block of texts, and ShippingBuildingLevel stands
        // among the surviving ints.
        bool survives;
    };
    // Texts come first, then ints, in the order All() returns. A new row must go where the new key
    // stands in that order; put elsewhere, it shifts the rows between the two places and the order
    // check fails for each of them.
    const Row rows[] = {
        {LocalData::TurretSavedTime, "turretsavedtime", STRING, true},
        {LocalData::LifetimeEarnings, "lifetimeearnings", STRING, true},
        {LocalData::PrestigeGathered, "prestigegathered", STRING, true},
        {LocalData::PrestigeStable, "prestigestable", STRING, true},
        {LocalData::PrestigeLimit, "prestigelimit", STRING, true},
        {LocalData::Diamond, "diamond", STRING, true},
        {LocalData::LifeTimeGemEarnings, "lifetimegemearnings", STRING, true},
        {LocalData::MeteorDiamond, "meteordiamond", STRING, true},
        {LocalData::MeteorMoney, "meteormoney", STRING, true},
        {LocalData::GatheredGem, "gatheredgem", STRING, true},
        {LocalData::FirstJoinDate, "firstjoindate", STRING, true},
        {LocalData::TurretDailySavedTime, "turretdailysavedtime", STRING, true},
        {LocalData::RateUsSavedTime, "rateussavedtime", STRING, true},
        {LocalData::RebootTime, "reboottime", STRING, true},
        {LocalData::LastPurchaseCheckTime, "lastpurchasechecktime", STRING, true},
        {LocalData::SiloTime, "silotime", STRING, true},
        {LocalData::PauseTime, "pausetime", STRING, true},
        {LocalData::LastSubGemCollectDate, "lastsubgemcollectdate", STRING, true},
        {LocalData::LastPrestigeGemCollectDate, "lastprestigegemcollectdate", STRING, true},
        {LocalData::LastDailyRewardCollectDate, "LastDailyRewardCollectDate", STRING, true},
        {LocalData::DoubleEarningLastBoostDate, "DoubleEarningLastBoostDate", STRING, true},
        {LocalData::Language, "language", STRING, true},
        {LocalData::LastSelectedDailyDiscountSet, "last_selected_daily_discount_set", STRING, true},
        {LocalData::SecondLastSelectedDailyDiscountSet, "second_last_selected_daily_discount_set", STRING, true},
        {LocalData::ThirdLastSelectedDailyDiscountSet, "third_last_selected_daily_discount_set", STRING, true},
        {LocalData::CurrentDailyDiscountSet, "current_daily_discount_set", STRING, true},
        {LocalData::DailyDiscountSetDate, "daily_discount_set_date", STRING, true},
        {LocalData::GameplayTime, "GameplayTime", STRING, true},
        {LocalData::WheelSpinDailySavedTime, "wheelspindailysavedTime", STRING, true},
        {LocalData::WheelSpinSavedTime, "wheelspinsavedTime", STRING, true},
        {LocalData::TempPremiumStartDate, "tempPremiumStartDate", STRING, true},
        {LocalData::TempPremiumEndDate, "tempPremiumEndDate", STRING, true},
        {LocalData::LoadingSceneEventDate, "loadingsceneeventdate", STRING, true},
        {LocalData::ChristmasPacksOfferDate, "christmaspacksofferdate", STRING, true},
        {LocalData::Money, "money", STRING, false},
        {LocalData::MineralKg, "mineralkg", STRING, false},
        {LocalData::MoneyPerSecond, "moneypersecond", STRING, false},
        {LocalData::BaseMoneyPerSecond, "basemoneypersecond", STRING, false},
        {LocalData::AstronautFrequency, "AstronautFrequency", STRING, false},
        {LocalData::DailyDiscountDayIndex, "daily_discount_day_index", INT, true},
        {LocalData::DailyDiscountPurchased1, "daily_discount_purchased_1", INT, true},
        {LocalData::DailyDiscountPurchased2, "daily_discount_purchased_2", INT, true},
        {LocalData::DailyDiscountPurchased3, "daily_discount_purchased_3", INT, true},
        {LocalData::TwoHalfPlanetPassed, "2halfPlanetPassed", INT, true},
        {LocalData::ThirdPlanetChangeLogged, "3rdPlanetChangeLogged", INT, true},
        {LocalData::SixthPlanetChangeLogged, "6thPlanetChangeLogged", INT, true},
        {LocalData::TwelfthPlanetChangeLogged, "12thPlanetChangeLogged", INT, true},
        {LocalData::AdvancedSilo, "advancedsilo", INT, true},
        {LocalData::BankLevel, "banklevel", INT, true},
        {LocalData::ChristmasSolarPanel, "christmassolarpanel", INT, true},
        {LocalData::ChristmasTurret, "christmasturret", INT, true},
        {LocalData::ValentineSolarPanel, "valentinesolarpanel", INT, true},
        {LocalData::ValentineTurret, "valentineturret", INT, true},
        {LocalData::HalloweenSolarPanel, "halloweensolarpanel", INT, true},
        {LocalData::HalloweenTurret, "halloweenturret", INT, true},
        {LocalData::ColoniesTutorial, "coloniestutorial", INT, true},
        {LocalData::FirstDiamondSpend, "firstdiamondspend", INT, true},
        {LocalData::FirstTimeBoost, "firsttimeboost", INT, true},
        {LocalData::FirstTimeBoot, "firsttimeboot", INT, true},
        {LocalData::GemRewardSitu, "gemrewardsitu", INT, true},
        {LocalData::GemTutorialSitu, "gemtutorialsitu", INT, true},
        {LocalData::Map, "map", INT, true},
        {LocalData::MaxMapNum, "maxmapnum", INT, true},
        {LocalData::MeteorTakedowns, "meteortakedowns", INT, true},
        {LocalData::MusicSetting, "musicsetting", INT, true},
        {LocalData::DefaultSoundSetting, "defaultsoundsetting", INT, true},
        {LocalData::PerformanceSetting, "performancesetting", INT, true},
        {LocalData::LowFpsSetting, "lowfpssetting", INT, true},
        {LocalData::PersistentRocketLaunchCount, "persistentRocketLaunchCount", INT, true},
        {LocalData::Policy, "policy", INT, true},
        {LocalData::RateUsDisplayable, "rateusdisplayable", INT, true},
        {LocalData::RebootCounter, "rebootcounter", INT, true},
        {LocalData::RebootSitu, "rebootsitu", INT, true},
        {LocalData::ResearchBuildingLevel, "researchbuildinglevel", INT, true},
        {LocalData::ResearchTutorial, "researchtutorial", INT, true},
        {LocalData::RocketTutorial, "rockettutorial", INT, true},
        {LocalData::SantaCounter, "santacounter", INT, true},
        {LocalData::SceneRocket, "scenerocket", INT, true},
        {LocalData::SfxSetting, "sfxsetting", INT, true},
        {LocalData::ShippingBuildingLevel, "shippingbuildinglevel", INT, false},
        {LocalData::ShippingTutorial, "shippingtutorial", INT, true},
        {LocalData::SiloTutorialSitu, "silotutorialsitu", INT, true},
        {LocalData::SolarCounter, "solarcounter", INT, true},
        {LocalData::TimeTravelNum, "timetravelnum", INT, true},
        {LocalData::TurretCounter, "turretcounter", INT, true},
        {LocalData::TurretIap, "turretiap", INT, true},
        {LocalData::TutorialPerm, "tutorialperm", INT, true},
        {LocalData::TutorialIndex, "TutorialIndex", INT, true},
        {LocalData::PurchaseAnything, "purchaseanything", INT, true},
        {LocalData::LastCollectedDailyRewardId, "LastCollectedDailyRewardId", INT, true},
        {LocalData::WatchedAdsCount, "watchedadscount", INT, true},
        {LocalData::DoubleEarningBoostCount, "DoubleEarningBoostCount", INT, true},
        {LocalData::DoubleEarningBoostCollected, "DoubleEarningBoostCollected", INT, true},
        {LocalData::DoubleEarningCollectCounter, "DoubleEarningCollectCounter", INT, true},
        {LocalData::LegacyTutorialSituation, "tutorialsitu", INT, true},
        {LocalData::FirstStartEventFired, "FirstStartEventFired", INT, true},
        {LocalData::WheelSpinNum, "wheelspinnum", INT, true},
        {LocalData::WheelDailySpinNum, "wheeldailyspinnum", INT, true},
        {LocalData::WheelExtraSpinNum, "wheelextraspinnum", INT, true},
        {LocalData::SnowmanStateCounter, "snowmanstatecounter", INT, true},
        {LocalData::DoubleEarningBoostStack, "doubleearningbooststack", INT, true},
        {LocalData::SiloLevel, "silolevel", INT, false},
        {LocalData::Colony0Pop, "colony0pop", INT, false},
        {LocalData::Colony1Pop, "colony1pop", INT, false},
        {LocalData::Colony2Pop, "colony2pop", INT, false},
        {LocalData::Colony3Pop, "colony3pop", INT, false},
        {LocalData::Colony0, "colony0", INT, false},
        {LocalData::Colony1, "colony1", INT, false},
        {LocalData::Colony2, "colony2", INT, false},
        {LocalData::Colony3, "colony3", INT, false},
        {LocalData::ReminderSetting, "reminderSetting", INT, false},
        {LocalData::NotifCounter, "notifcounter", INT, false},
        {LocalData::VehicleSize, "vehiclesize", INT, false},
        {LocalData::RocketLaunchCount, "rocketlaunchcount", INT, false},
    };
    const auto& all = LocalData::All();
    // Must hold before the loop, which uses one index for both and would read past the end of rows
    // if All() were longer.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Row& row = rows[i];
        // Names the key in a failure message, as the index alone would say little.
        SCOPED_TRACE(row.text);
        // The first three checks look at the named field by itself and would pass even if the
        // catalogue were in a wrong order or listed one key twice in place of another; only the
        // comparison with all[i] ties the field to its position.
        EXPECT_EQ(row.field.Key, row.text);
        EXPECT_EQ(row.field.KeyType, row.type);
        EXPECT_EQ(row.field.IsSaved, row.survives);
        EXPECT_EQ(all[i], row.field) << "declared order at " << i;
    }
}

}  // namespace
}  // namespace Ondara::Storage
