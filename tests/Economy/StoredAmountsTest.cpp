/*
 * Stored texts are written under the economy's keys, a scene is built on them, and the fields it
 * loaded are compared with what each text should read as. The order matters: the texts go in
 * before the scene is built, because that is when the amounts are loaded. One table of keys and
 * getters lets a single test body cover all the loaded amounts. A second test swaps in a SQLite
 * store and reads its database file directly, and a third lets income run on banked points around
 * their upper limit.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "Economy/EconomyFixture.h"
#include "Economy/KeyStore.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/DateText.h"

namespace Testing {
namespace {

using Ondara::PrestigeManager;
using Ondara::Storage::StoredKey;

// Every stored amount the economy loads when its scene is built, with the field it fills.
struct LoadedAmount {
    // Held by reference, so an entry must name a key that outlives the static table.
    const StoredKey& key;
    // A plain function pointer, which the lambdas can become because they capture nothing. The
    // scene arrives with the call, so one table serves every scene.
    double (*field)(const Ondara::EconomyScene&);
};

const std::vector<LoadedAmount>& LoadedAmounts() {
    using LocalData = Ondara::Storage::LocalData;
    static const std::vector<LoadedAmount> amounts = {
        {LocalData::Money, [](const Ondara::EconomyScene& s) { return s.wallet->moneyNum; }},
        {LocalData::Diamond, [](const Ondara::EconomyScene& s) { return s.wallet->diamondNum; }},
        {LocalData::MineralKg, [](const Ondara::EconomyScene& s) { return s.wallet->mineralAsKg; }},
        {LocalData::LifetimeEarnings, [](const Ondara::EconomyScene& s) { return s.stats->lifetimeEarnings; }},
        {LocalData::LifeTimeGemEarnings, [](const Ondara::EconomyScene& s) { return s.stats->lifetimeGemEarnings; }},
        {LocalData::PrestigeStable, [](const Ondara::EconomyScene&) { return PrestigeManager::Instance->prestigeStable; }},
        {LocalData::PrestigeGathered, [](const Ondara::EconomyScene&) { return PrestigeManager::Instance->prestigeGathered; }},
    };
    return amounts;
}

// When warned is set, exactly one warning is expected for each key, otherwise none. A blank text
// and "-0" both read as 0 without one.
struct AmountCase {
    const char* name;
    const char* stored;
    double read;
    bool warned;
};

// GoogleTest finds this by argument lookup when it prints a case. The quotes keep the blank text
// visible.
void PrintTo(const AmountCase& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class StoredAmountsTest : public EconomyTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(StoredAmountsTest, EveryLoadedAmountReadsOutsideValuesAsZeroWithOneWarning) {
    const AmountCase& c = GetParam();
    for (const LoadedAmount& amount : LoadedAmounts()) database->Set(amount.key, std::string(c.stored));
    BuildScene();

    for (const LoadedAmount& amount : LoadedAmounts()) {
        SCOPED_TRACE(amount.key.Key);
        const double read = amount.field(scene);
        EXPECT_DOUBLE_EQ(read, c.read);
        // EXPECT_DOUBLE_EQ takes -0 and 0 as equal, so the sign is checked apart: "-0" has to
        // arrive as plain 0.
        EXPECT_FALSE(std::signbit(read));
        std::size_t warnings = 0;
        for (const auto& line : log.Lines()) {
            // The space after the key stops a longer key that begins with the same text from being
            // counted here.
            const bool names = line.text.find("key " + amount.key.Key + " ") != std::string::npos;
            warnings += line.level == Engine::Log::Level::WARNING && names ? 1 : 0;
        }
        EXPECT_EQ(warnings, c.warned ? 1u : 0u);
    }
    // The game goes on from there: money grows from the value read, never from NaN.
    engine.RunFor(3);
    EXPECT_TRUE(std::isfinite(wallet->moneyNum));
    EXPECT_GE(wallet->moneyNum, c.read);
}

// GoogleTest accepts only letters, digits and underscores in these names, so a text such as "-0.5"
// can't serve and the case carries a name of its own.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// "1e400" is beyond the range of a double, while "-1e300" fits and is refused for its sign, like
// "-0.5".
INSTANTIATE_TEST_SUITE_P(Texts, StoredAmountsTest,
                         ::testing::Values(AmountCase{"Plain", "12.5", 12.5, false}, AmountCase{"Blank", "", 0, false},
                                           AmountCase{"NegativeZero", "-0", 0, false}, AmountCase{"NaN", "NaN", 0, true},
                                           AmountCase{"Infinity", "Infinity", 0, true},
                                           AmountCase{"MinusInfinity", "-Infinity", 0, true},
                                           AmountCase{"TooLarge", "1e400", 0, true},
                                           AmountCase{"HugeNegative", "-1e300", 0, true},
                                           AmountCase{"Negative", "-0.5", 0, true},
                                           AmountCase{"NotANumber", "lots", 0, true}),
                         CaseName<AmountCase>);

// What does not read is not destroyed: the store keeps it aside with its key
// and the time, once however often it is read, and play goes on from 0.
TEST_F(EconomyTest, AnAmountThatDoesNotReadIsKeptAsideWithItsKeyAndTime) {
    // Replaced before the first Set, so that the texts land in the database file opened further
    // down.
    engine.SetPreferences(std::make_unique<Engine::SqlitePreferencesStore>(engine.dataPath()));
    database->Set(LocalData::Policy, 1);
    database->Set(LocalData::Money, std::string("lots"));
    database->Set(LocalData::Diamond, std::string("NaN"));
    // A readable amount as a counterexample: it must not show up among the rows set aside.
    database->Set(LocalData::MineralKg, std::string("12.5"));
    BuildAndStart();
    EXPECT_EQ(wallet->diamondNum, 0);
    EXPECT_EQ(Ondara::ReadStoredDouble(LocalData::Money), 0) << "read again";
    wallet->AddMoney(5, true);
    // The live key now holds "5", yet the row read below must still hold "lots".
    EXPECT_EQ(database->GetString(LocalData::Money), "5");

    sqlite3* db = nullptr;
    // A separate connection sees only what the store has committed.
    ASSERT_EQ(sqlite3_open((engine.dataPath() / Engine::SqlitePreferencesStore::FILE_NAME).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // Sorting by key fixes the row order, diamond before money, which the indexes below depend on.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value, time FROM set_aside ORDER BY key", -1, &query, nullptr), SQLITE_OK);
    std::vector<std::string> kept;
    while (sqlite3_step(query) == SQLITE_ROW) {
        // SQLite's text pointer is good only until the next step, so each column is copied. Column
        // c of row r ends up at kept[3 * r + c].
        for (int column = 0; column < 3; ++column) kept.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
    }
    // The statement has to go first, since sqlite3_close refuses while one is still open. Both
    // precede the assertion that may leave the test early.
    sqlite3_finalize(query);
    sqlite3_close(db);
    // Two rows of three columns. A third row would mean that 12.5 was set aside or that the second
    // read of money added a row.
    ASSERT_EQ(kept.size(), 6u);
    EXPECT_EQ(kept[0], "diamond");
    EXPECT_EQ(kept[1], "NaN");
    EXPECT_EQ(kept[3], "money");
    EXPECT_EQ(kept[4], "lots");
    Engine::DateTime when;
    EXPECT_TRUE(Engine::Text::TryParseIso8601(kept[5], when)) << kept[5];
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "kept aside in the store"));
}

struct PointsCase {
    const char* name;
    const char* stored;
    double banked;
};

void PrintTo(const PointsCase& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class StoredPointsTest : public EconomyTest, public ::testing::WithParamInterface<PointsCase> {};

// Banked science points multiply all income: a damaged value must not carry money off.
TEST_P(StoredPointsTest, AbsurdBankedPointsReadAsZero) {
    database->Set(LocalData::PrestigeStable, std::string(GetParam().stored));
    database->Set(LocalData::PrestigeGathered, std::string(GetParam().stored));
    BuildAndStart();
    EXPECT_EQ(PrestigeManager::Instance->prestigeStable, GetParam().banked);
    EXPECT_EQ(PrestigeManager::Instance->prestigeGathered, GetParam().banked);
    // 0 points give a factor of 1, and 1e18 points give about 1e17.
    EXPECT_DOUBLE_EQ(PrestigeManager::IncomeFactor(), GetParam().banked * 0.1 + 1);

    wallet->SetMoney(0);
    engine.RunFor(10);
    // Ten seconds at the current rate, with 1 to spare for rounding and frame timing.
    EXPECT_LE(wallet->moneyNum, 10 * wallet->moneyPerSec + 1);
    // At the limit the factor of about 1e17 may rightly pass a million, so the fixed ceiling
    // applies just to the values read as 0.
    if (GetParam().banked == 0) {
        EXPECT_LT(wallet->moneyNum, 1e6);
    }
}

// The limit itself is still accepted. 1e300 is a finite double, so a check for infinity alone
// would let it through.
INSTANTIATE_TEST_SUITE_P(Points, StoredPointsTest,
                         ::testing::Values(PointsCase{"AtTheLimit", "1e18", 1e18},
                                           PointsCase{"JustAbove", "1.0000001e18", 0},
                                           PointsCase{"Absurd", "1e300", 0}),
                         CaseName<PointsCase>);

}  // namespace
}  // namespace Testing
