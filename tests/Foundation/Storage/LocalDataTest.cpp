#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Foundation/Storage/LocalData.h"

namespace Ondara::Storage {
namespace {

TEST(LocalData, CatalogueHoldsEveryKeyOnceWithItsTypeAndSurvival) {
    const auto& all = LocalData::All();
    ASSERT_EQ(all.size(), 114u);

    std::set<std::string> texts;
    for (const auto& key : all) texts.insert(key.Key);
    EXPECT_EQ(texts.size(), 114u) << "key texts must be distinct";

    auto count = [&](auto pred) { return std::count_if(all.begin(), all.end(), pred); };
    EXPECT_EQ(count([](const StoredKey& k) { return k.KeyType == StoredKeyType::INT; }), 75);
    EXPECT_EQ(count([](const StoredKey& k) { return k.KeyType == StoredKeyType::STRING; }), 39);
    EXPECT_EQ(count([](const StoredKey& k) { return !k.IsSaved; }), 19);
}

TEST(LocalData, KeysThatLookAlikeStayApart) {
    struct Case {
        const StoredKey& key;
        const char* text;
        StoredKeyType type;
        bool survives;
    };
    const Case cases[] = {
        {LocalData::RocketLaunchCount, "rocketlaunchcount", StoredKeyType::INT, false},
        {LocalData::PersistentRocketLaunchCount, "persistentRocketLaunchCount", StoredKeyType::INT, true},
        {LocalData::ReminderSetting, "reminderSetting", StoredKeyType::INT, false},
        {LocalData::ShippingBuildingLevel, "shippingbuildinglevel", StoredKeyType::INT, false},
        {LocalData::MaxMapNum, "maxmapnum", StoredKeyType::INT, true},
        {LocalData::DoubleEarningCollectCounter, "DoubleEarningCollectCounter", StoredKeyType::INT, true},
        {LocalData::TempPremiumStartDate, "tempPremiumStartDate", StoredKeyType::STRING, true},
        {LocalData::LegacyTutorialSituation, "tutorialsitu", StoredKeyType::INT, true},
        {LocalData::TutorialIndex, "TutorialIndex", StoredKeyType::INT, true},
        {LocalData::FirstTimeBoot, "firsttimeboot", StoredKeyType::INT, true},
        {LocalData::FirstTimeBoost, "firsttimeboost", StoredKeyType::INT, true},
        {LocalData::WheelSpinSavedTime, "wheelspinsavedTime", StoredKeyType::STRING, true},
        {LocalData::WheelSpinNum, "wheelspinnum", StoredKeyType::INT, true},
        {LocalData::Money, "money", StoredKeyType::STRING, false},
        {LocalData::TwoHalfPlanetPassed, "2halfPlanetPassed", StoredKeyType::INT, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.key.Key, c.text);
        EXPECT_EQ(c.key.KeyType, c.type) << c.text;
        EXPECT_EQ(c.key.IsSaved, c.survives) << c.text;
    }
}

}  // namespace
}  // namespace Ondara::Storage
