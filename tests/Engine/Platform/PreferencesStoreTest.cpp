/*
 * Runs one set of tests against two implementations of PreferencesStore, one in memory and one on
 * SQLite. A factory type makes the store, the fixture holds both, and the tests see nothing but
 * the common interface. Values are kept per key as an int, a float or a string, and a read gives
 * nullopt when there is no entry of the type asked for. A test added here has to hold for both
 * stores.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace {

using Engine::PreferencesStore;

// Both stores must behave alike: the game's tests run on the memory one.
struct MemoryStoreFactory {
    std::unique_ptr<PreferencesStore> Make() { return std::make_unique<Engine::MemoryPreferencesStore>(); }
};
struct SqliteStoreFactory {
    // The folder belongs to the factory, so it lasts as long as the fixture and can hold the
    // database the store works on.
    Testing::TempDir dir;
    std::unique_ptr<PreferencesStore> Make() { return std::make_unique<Engine::SqlitePreferencesStore>(dir.path()); }
};

template <typename Factory>
class PreferencesStoreContract : public ::testing::Test {
protected:
    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the store is made from a finished factory and is gone before the factory's
    // folder.
    Factory factory;
    std::unique_ptr<PreferencesStore> store = factory.Make();
};

using Factories = ::testing::Types<MemoryStoreFactory, SqliteStoreFactory>;
// Repeats each TYPED_TEST below once per factory type.
TYPED_TEST_SUITE(PreferencesStoreContract, Factories);

TYPED_TEST(PreferencesStoreContract, ValuesRoundTripExactly) {
    // The base class depends on the template parameter, so its member is only found through
    // this->.
    auto& store = *this->store;
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already 16777216 before it
    // is stored. The others cover the sign of zero, the smallest denormal, the largest value and
    // an infinity.
    const float floats[] = {0.1f, -0.0f, 16777217.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
    // The explicit length 3 keeps the null byte and the b; without it the string would end after
    // the a. A store that handles texts as C strings would fail here.
    const std::string strings[] = {"", "Größe 🚀", std::string("a\0b", 3), std::string(100000, 'x')};

    for (const int value : ints) {
        store.SetInt("i", value);
        EXPECT_EQ(store.GetInt("i"), value);
    }
    for (const float value : floats) {
        store.SetFloat("f", value);
        ASSERT_TRUE(store.GetFloat("f").has_value());
        // Compares bits because == takes -0.0 and 0.0 as equal and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*store.GetFloat("f")), std::bit_cast<std::uint32_t>(value)) << value;
    }
    for (const std::string& value : strings) {
        store.SetString("s", value);
        EXPECT_EQ(store.GetString("s"), value);
    }
    // NaN is unequal even to itself, so it is tested apart, and its exact bits are not required to
    // survive.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.GetFloat("nan").has_value());
    EXPECT_TRUE(std::isnan(*store.GetFloat("nan")));
}

// A read never converts: the text "7" is not the int 7. A key holds one entry, so writing another
// type replaces the old one, while HasKey answers whatever the type.
TYPED_TEST(PreferencesStoreContract, EntryOfAnotherTypeReadsAsAbsentAndWriteReplacesType) {
    auto& store = *this->store;
    store.SetInt("k", 7);
    EXPECT_EQ(store.GetFloat("k"), std::nullopt);
    EXPECT_EQ(store.GetString("k"), std::nullopt);
    EXPECT_TRUE(store.HasKey("k"));

    store.SetString("k", "7");
    EXPECT_EQ(store.GetInt("k"), std::nullopt);
    EXPECT_EQ(store.GetString("k"), "7");

    store.SetFloat("k", 7.0f);
    EXPECT_EQ(store.GetString("k"), std::nullopt);
    EXPECT_EQ(store.GetFloat("k"), 7.0f);
}

TYPED_TEST(PreferencesStoreContract, KeysAreExactAndAbsentKeysReadAsNullopt) {
    auto& store = *this->store;
    store.SetInt("money", 1);
    // Keys differ by case, so this must not overwrite the entry before it.
    store.SetInt("Money", 2);
    store.SetInt("", 3);
    EXPECT_EQ(store.GetInt("money"), 1);
    EXPECT_EQ(store.GetInt("Money"), 2);
    EXPECT_EQ(store.GetInt(""), 3);
    EXPECT_FALSE(store.HasKey("money "));
    EXPECT_EQ(store.GetInt("missing"), std::nullopt);
    EXPECT_EQ(store.GetFloat("missing"), std::nullopt);
    EXPECT_EQ(store.GetString("missing"), std::nullopt);
}

TYPED_TEST(PreferencesStoreContract, DeleteKeyRemovesOneEntryAndDeleteAllEvery) {
    auto& store = *this->store;
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetFloat("c", 3.0f);

    store.DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    store.DeleteKey("never-written");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a"), std::nullopt);
    EXPECT_EQ(store.GetString("b"), "two");

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));

    store.SetInt("a", 4);  // still usable afterwards
    EXPECT_EQ(store.GetInt("a"), 4);
}

}  // namespace
