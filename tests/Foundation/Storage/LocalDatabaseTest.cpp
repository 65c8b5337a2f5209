/*
 * Checks LocalDatabase, a typed layer with a cache over the preferences store. Reads come from the
 * cache once a key has been read; writes are held against the key's type, DisableSaving and the
 * planet-change rule, and only a write that the preferences accept is cached and named in
 * LAST_KEY. The tests look at both sides, through store for what the game sees and through prefs()
 * for what is really kept. Values put straight into prefs() must be there before the key's first
 * read, or the cached value hides them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <sqlite3.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Ondara::Storage {
namespace {

// Made-up keys outside the catalogue, for tests that need a known type and survival flag. They
// have to be registered with AddStoredKey before DeleteTemporary takes them into account.
const StoredKey kTemporaryText{"test_temporary_text", false, StoredKeyType::STRING};
const StoredKey kKeptInt{"test_kept_int", true, StoredKeyType::INT};
const StoredKey kTemporaryInt{"test_temporary_int", false, StoredKeyType::INT};
const StoredKey kFloat{"test_float", true, StoredKeyType::FLOAT};

class LocalDatabaseTest : public ::testing::Test {
protected:
    LocalDatabaseTest() {
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>();
    }

    // Fetched anew on each call, since SetPreferences can put another store in place and a kept
    // reference would then point to the old one.
    Engine::PreferencesStore& prefs() { return engine.preferences(); }

    Testing::TestEngine engine;
    LocalDatabase* store = nullptr;
};

TEST_F(LocalDatabaseTest, AbsentValuesReadAsZeroOrEmpty) {
    EXPECT_EQ(store->GetInt(LocalData::Colony0), 0);
    EXPECT_FALSE(store->GetAsBool(LocalData::Policy));
    EXPECT_EQ(store->GetString(LocalData::Language), "");
    EXPECT_EQ(store->GetDouble(LocalData::Money), 0.0);
    EXPECT_EQ(store->GetFloat(kFloat), 0.0f);
    // Still absent after the reads above: reading a missing key does not create it.
    EXPECT_FALSE(store->HasData(LocalData::Colony0));
    EXPECT_FALSE(store->HasData(LocalData::Money));
}

TEST_F(LocalDatabaseTest, DoublesAreStoredAsFifteenDigitInvariantText) {
    // Only fifteen significant digits are kept: 1.234567890123456789 rounds to 1.23456789012346,
    // and reading returns the rounded number, not the one passed in.
    store->SetDouble(LocalData::Money, 1.234567890123456789e19);
    EXPECT_EQ(prefs().GetString("money"), "1.23456789012346E+19");
    EXPECT_EQ(store->GetDouble(LocalData::Money), 1.23456789012346e19);

    store->Set(LocalData::Diamond, 12.5);
    EXPECT_EQ(prefs().GetString("diamond"), "12.5");
    store->SetDouble(LocalData::Diamond, 1.234567890123456789e19);
    store->Set(LocalData::LifetimeEarnings, 1.234567890123456789e19);
    EXPECT_EQ(prefs().GetString("lifetimeearnings"), prefs().GetString("diamond"));
}

TEST_F(LocalDatabaseTest, NonFiniteDoublesUseThePlatformTexts) {
    store->SetDouble(LocalData::Money, std::numeric_limits<double>::infinity());
    EXPECT_EQ(prefs().GetString("money"), "Infinity");
    store->SetDouble(LocalData::Money, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(prefs().GetString("money"), "-Infinity");
    store->SetDouble(LocalData::Money, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(prefs().GetString("money"), "NaN");
}

TEST_F(LocalDatabaseTest, DoubleTextsWithCommaOrBlanksAreRead) {
    // A comma is read as the decimal point and a blank text as 0, while other unreadable text
    // throws, so callers of GetDouble cannot count on a 0 for damaged values.
    prefs().SetString("money", "1,5");
    prefs().SetString("diamond", "   ");
    EXPECT_EQ(store->GetDouble(LocalData::Money), 1.5);
    EXPECT_EQ(store->GetDouble(LocalData::Diamond), 0.0);
    prefs().SetString("mineralkg", "not a number");
    EXPECT_THROW(store->GetDouble(LocalData::MineralKg), std::invalid_argument);
}

TEST_F(LocalDatabaseTest, KeyTypesAreEnforced) {
    EXPECT_THROW(store->SetDouble(LocalData::Colony0, 1.0), std::invalid_argument);
    EXPECT_THROW(store->Set(LocalData::Money, 3), std::invalid_argument);
    EXPECT_THROW(store->GetString(LocalData::Colony0), std::invalid_argument);
    EXPECT_THROW(store->GetInt(LocalData::Money), std::invalid_argument);
    // A type outside the enumeration throws a different exception than a mismatch between key and
    // value type.
    const StoredKey bogus{"bogus", true, static_cast<StoredKeyType>(7)};
    EXPECT_THROW(store->Set(bogus, 1), std::out_of_range);
    EXPECT_THROW(store->Get(bogus), std::out_of_range);
}

TEST_F(LocalDatabaseTest, SuccessfulWritesNameThemselvesInLastKey) {
    store->Set(LocalData::Colony1, 4);
    EXPECT_EQ(prefs().GetString(LocalDatabase::LAST_KEY), "colony1");
    store->DisableSaving = true;
    store->Set(LocalData::Colony2, 5);
    // The refused write to colony2 leaves the name of the last one that succeeded.
    EXPECT_EQ(prefs().GetString(LocalDatabase::LAST_KEY), "colony1");
}

TEST_F(LocalDatabaseTest, DisableSavingRefusesWritesUnlessOverridden) {
    store->Set(LocalData::Colony0, 1);
    store->DisableSaving = true;
    store->Set(LocalData::Colony0, 2, false);
    EXPECT_EQ(store->GetInt(LocalData::Colony0), 1);
    EXPECT_EQ(prefs().GetInt("colony0"), 1);
    EXPECT_EQ(store->IncreaseInt(LocalData::Colony0, 3), 4) << "the sum is returned though nothing is stored";
    EXPECT_EQ(prefs().GetInt("colony0"), 1);
    store->Set(LocalData::Colony0, 2, true);
    EXPECT_EQ(prefs().GetInt("colony0"), 2);
}

TEST_F(LocalDatabaseTest, PlanetChangeRefusesTemporaryKeysEvenWithOverride) {
    auto* save = Engine::GameObject::Create("SaveManager")->AddComponent<SaveManagerScript>();
    save->IsPlanetChanging = true;
    // The override gets past DisableSaving but not past this rule: money is a temporary key and is
    // refused, while map and maxmapnum survive and are written, the latter without an override.
    store->Set(LocalData::Money, std::string("10"), true);
    store->Set(LocalData::Map, 3, true);
    store->Set(LocalData::MaxMapNum, 3);
    EXPECT_FALSE(prefs().HasKey("money"));
    EXPECT_EQ(prefs().GetInt("map"), 3);
    EXPECT_EQ(prefs().GetInt("maxmapnum"), 3);
}

TEST_F(LocalDatabaseTest, IncreaseIntStoresTheSum) {
    EXPECT_EQ(store->IncreaseInt(LocalData::SolarCounter, 3), 3);
    EXPECT_EQ(prefs().GetInt("solarcounter"), 3);
}

TEST_F(LocalDatabaseTest, IncreaseIntSaturatesInsteadOfWrapping) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // Sums beyond the range stop at the nearest limit: MAX - 1 + 5 gives MAX, and MIN + 2 - 3, one
    // below MIN, gives MIN. The last row stays in range and is added as usual.
    const struct {
        int stored, amount, expected;
    } cases[] = {{MAX, 1, MAX}, {MAX - 1, 5, MAX}, {MIN, -1, MIN}, {MIN + 2, -3, MIN}, {MAX, -1, MAX - 1}};
    for (const auto& c : cases) {
        store->Set(LocalData::SolarCounter, c.stored);
        EXPECT_EQ(store->IncreaseInt(LocalData::SolarCounter, c.amount), c.expected) << c.stored << " + " << c.amount;
        EXPECT_EQ(prefs().GetInt("solarcounter"), c.expected);
    }
}

// A write the store refuses (full disk, read-only file) is not kept as if saved.
TEST_F(LocalDatabaseTest, ARefusedWriteIsNotCachedAndTheNextWriteGoesThrough) {
    auto memory = std::make_unique<Engine::MemoryPreferencesStore>();
    // Taken before the move below, after which memory is null; the object itself lives on in the
    // engine, so the reference stays valid.
    Engine::MemoryPreferencesStore& refusing = *memory;
    engine.SetPreferences(std::move(memory));
    store->SetDouble(LocalData::Money, 100);
    store->Set(LocalData::Map, 1);

    refusing.refuseWrites = true;
    store->SetDouble(LocalData::Money, 250);
    store->Set(LocalData::Map, 2);
    EXPECT_EQ(store->GetDouble(LocalData::Money), 100) << "reads what the store really holds";
    EXPECT_EQ(store->GetInt(LocalData::Map), 1);
    EXPECT_EQ(refusing.GetString(LocalDatabase::LAST_KEY), "map");
    {
        // A copy whose commit fails leaves nothing cached either.
        refusing.refuseWrites = false;
        // Commits at the end of this block. Writes are allowed when the copy starts and refused
        // before that point, so the failure hits the commit; the 300 must then vanish from the
        // cache as well.
        LocalDatabase::Transaction copy(*store);
        store->Set(LocalData::Map, 3);
        refusing.refuseWrites = true;
        store->SetDouble(LocalData::Money, 300);
    }
    EXPECT_EQ(store->GetDouble(LocalData::Money), 100);

    refusing.refuseWrites = false;
    store->SetDouble(LocalData::Money, 400);
    EXPECT_EQ(store->GetDouble(LocalData::Money), 400);
    EXPECT_EQ(refusing.GetString("money"), "400");
    EXPECT_EQ(refusing.GetString(LocalDatabase::LAST_KEY), "money");
}

// The same through SQLite, refused because another process holds the file:
// the error is logged once per key, not once per write.
TEST_F(LocalDatabaseTest, ARefusedSqliteWriteIsLoggedOncePerKey) {
    engine.SetPreferences(std::make_unique<Engine::SqlitePreferencesStore>(engine.dataPath()));
    store->SetDouble(LocalData::Money, 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((engine.dataPath() / Engine::SqlitePreferencesStore::FILE_NAME).c_str(), &other), SQLITE_OK);
    // The second connection stands in for the other process: its exclusive lock keeps the store's
    // writes out until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Testing::LogCapture log;
        store->SetDouble(LocalData::Money, 200);
        // One write may log several lines, so the count after the first is the yardstick; the
        // three further writes to the same key must not add to it.
        const std::size_t errorsOfOneWrite = log.Count(Engine::Log::Level::ERROR);
        for (int i = 0; i < 3; ++i) store->SetDouble(LocalData::Money, 300 + i);
        EXPECT_EQ(store->GetDouble(LocalData::Money), 100);
        EXPECT_EQ(log.Count(Engine::Log::Level::ERROR), errorsOfOneWrite);
        EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "\"money\""));
    }
    // The lock has to go before the last write, which shows that earlier refusals do not block a
    // key for good.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetDouble(LocalData::Money, 500);
    EXPECT_EQ(engine.preferences().GetString("money"), "500");
}

TEST_F(LocalDatabaseTest, RegistersTheCatalogueOnFirstUse) {
    // This test runs no engine step: the catalogue is registered on demand.
    EXPECT_TRUE(store->IsStorageInitialized());
    EXPECT_EQ(store->RegisteredKeys().size(), 114u);
    EXPECT_EQ(store->FindStoredKey("shippingbuildinglevel"), LocalData::ShippingBuildingLevel);
    EXPECT_EQ(store->FindStoredKey("nothing"), std::nullopt);
}

TEST_F(LocalDatabaseTest, ReRegistrationWithOtherFlagsReplacesTheDescriptor) {
    const StoredKey asInt{"vehicle0", false, StoredKeyType::INT};
    store->AddStoredKey(asInt);
    // Registering the same descriptor twice adds one key only: 114 + 1 = 115.
    store->AddStoredKey(asInt);
    EXPECT_EQ(store->RegisteredKeys().size(), 115u);

    prefs().SetString("vehicle0", "7");
    // The value is kept as text, so an int read gives 0; if that 0 stayed cached through the
    // change of type, the last check could not give "7".
    EXPECT_EQ(store->GetInt(asInt), 0);
    const StoredKey asText{"vehicle0", true, StoredKeyType::STRING};
    store->AddStoredKey(asText);
    EXPECT_EQ(store->RegisteredKeys().size(), 115u);
    EXPECT_EQ(store->FindStoredKey("vehicle0"), asText);
    EXPECT_EQ(store->GetString(asText), "7") << "read again from the preferences by the new type";
}

TEST_F(LocalDatabaseTest, DeleteTemporaryWipesOnlyRegisteredTemporaryKeys) {
    store->AddStoredKey(kTemporaryText);
    store->AddStoredKey(kKeptInt);
    store->Set(kTemporaryText, std::string("x"));
    store->Set(kKeptInt, 9);
    store->SetDouble(LocalData::Money, 50);
    store->Set(LocalData::RocketLaunchCount, 2);
    store->Set(LocalData::PersistentRocketLaunchCount, 2);
    // Written straight to the preferences without a descriptor, so the wipe has no flag to go by
    // and leaves it alone.
    prefs().SetInt("unregistered_event_key", 1);

    store->DeleteTemporary();

    EXPECT_EQ(store->GetString(kTemporaryText), "");
    EXPECT_EQ(store->GetDouble(LocalData::Money), 0.0);
    EXPECT_EQ(store->GetInt(LocalData::RocketLaunchCount), 0);
    EXPECT_EQ(store->GetInt(LocalData::PersistentRocketLaunchCount), 2);
    EXPECT_EQ(store->GetInt(kKeptInt), 9);
    EXPECT_TRUE(prefs().HasKey("unregistered_event_key"));
    EXPECT_TRUE(prefs().HasKey(LocalDatabase::LAST_KEY));
    // Only values go; the 114 catalogue keys and the two added above stay registered.
    EXPECT_EQ(store->RegisteredKeys().size(), 116u);
}

TEST_F(LocalDatabaseTest, DeleteEverythingClearsStoreAndCache) {
    store->Set(LocalData::Map, 4);
    store->Set(LocalData::Language, std::string("de"));
    prefs().SetInt("unregistered_event_key", 1);
    // Unlike DeleteTemporary, this also removes keys without a descriptor and LAST_KEY, but the
    // registrations stay.
    store->DeleteEverything();
    EXPECT_EQ(store->GetInt(LocalData::Map), 0);
    EXPECT_EQ(store->GetString(LocalData::Language), "");
    EXPECT_FALSE(prefs().HasKey("unregistered_event_key"));
    EXPECT_FALSE(prefs().HasKey(LocalDatabase::LAST_KEY));
    EXPECT_EQ(store->RegisteredKeys().size(), 114u);
}

TEST_F(LocalDatabaseTest, ReadsAreCachedForTheRun) {
    prefs().SetInt("map", 2);
    EXPECT_EQ(store->GetInt(LocalData::Map), 2);
    // A change made behind the database's back goes unseen once the key has been read; the first
    // value, 2, stays.
    prefs().SetInt("map", 5);
    EXPECT_EQ(store->GetInt(LocalData::Map), 2);
}

TEST_F(LocalDatabaseTest, ALaterDuplicateLeavesInstanceAndCacheAlone) {
    store->Set(LocalData::Map, 6);
    auto* duplicateObject = Engine::GameObject::Create("LocalDatabase (2)");
    duplicateObject->AddComponent<LocalDatabase>();
    // Gives the second component a frame to run before Instance and the stored 6 are checked.
    engine.Step();
    EXPECT_EQ(LocalDatabase::Instance, store);
    EXPECT_EQ(LocalDatabase::Instance->GetInt(LocalData::Map), 6);
}

}  // namespace
}  // namespace Ondara::Storage
