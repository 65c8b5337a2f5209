/*
 * Checks the boost catalogue from its text to what the player reads. The first part reads the
 * built-in document and compares it entry by entry, then feeds the reader broken documents and
 * expects a reason for each refusal. The loader is tested in game time: it waits for a remote
 * flag, falls back to the built-in resource and hands later callers the same objects. The last
 * test covers durations, countdowns and caps, and has to load the localization tables before any
 * text is asked for.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Engine/Async/Task.h"
#include "LiveOps/Boosts/BoostSerializer.h"
#include "LiveOps/Boosts/BoostTexts.h"
#include "LiveOps/Boosts/BoostTypeExtensions.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Boosts::BoostSerializer;
using Ondara::Boosts::BoostType;

// One expected entry. The numbers are floats and are compared exactly, which is why the table
// writes 0.1f: the double 0.1 is a different value.
struct CatalogueRow {
    const char* name;
    BoostType type;
    float multiplier;
    float duration;
    float cost;
};

TEST(BoostCatalogueTest, TheBuiltInDocumentHoldsTheElevenBoostsInOrder) {
    TestEngine engine;
    const auto text = BoostSerializer::BoostsYamlFile();
    ASSERT_TRUE(text.has_value());
    // Read reports failure through a null document and an error text, so the assertion below
    // prints the reason when the built-in document is refused.
    const BoostSerializer::ReadResult read = BoostSerializer::Read(*text);
    ASSERT_TRUE(read.document) << read.error;
    const CatalogueRow expected[] = {
        {"Double Earning", BoostType::Income, 2, 1200, 0},
        {"Drill Coating", BoostType::Income, 2, 1800, 25},
        {"Super Drill Coating", BoostType::Income, 10, 1800, 100},
        {"Mega Drill Coating", BoostType::Income, 50, 1800, 300},
        {"Clon-O-Mat", BoostType::CloningRate, 10, 1800, 75},
        {"BoosterOil", BoostType::MultiplyBoosts, 2, 1800, 100},
        {"Stimpack", BoostType::MultiplyColonyValue, 0.1f, 0, 150},
        {"Gem Detector", BoostType::MultiplyGemsAboveAstronaut, 2, 1800, 50},
        {"Lesser Time Essence", BoostType::HoursWorthInstantCoin, 12, 0, 300},
        {"Moderate Time Essence", BoostType::HoursWorthInstantCoin, 24, 0, 500},
        {"Greater Time Essence", BoostType::HoursWorthInstantCoin, 72, 0, 1200},
    };
    // Asserted before the loop, which uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(read.document->Boosts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& boost = *read.document->Boosts[i];
        EXPECT_EQ(boost.Name, expected[i].name);
        EXPECT_EQ(boost.Type, expected[i].type) << boost.Name;
        EXPECT_EQ(boost.Multiplier, expected[i].multiplier) << boost.Name;
        EXPECT_EQ(boost.Duration, expected[i].duration) << boost.Name;
        EXPECT_EQ(boost.Cost, expected[i].cost) << boost.Name;
    }
}

// Spaces and hyphens become underscores, while a capital inside a word does not split it:
// "Clon-O-Mat" gives clon_o_mat but "BoosterOil" gives boosteroil.
TEST(BoostCatalogueTest, LocalizationKeysJoinTheNameWithUnderscoresInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Clon-O-Mat", "clon_o_mat"}, {"BoosterOil", "boosteroil"}, {"Lesser Time Essence", "lesser_time_essence"}};
    for (const auto& [name, key] : cases) {
        Ondara::Boosts::Boost boost;
        boost.Name = name;
        EXPECT_EQ(Ondara::Boosts::Extensions::BoostTypeExtensions::GetLocalizationKey(boost), key);
    }
}

// A sound beginning for the broken documents, equal to the first four built-in entries. A document
// without "Double Earning" is refused for that alone, so a case built on this text fails for the
// fault it adds. Added entries must keep the two-space indent to join the same list.
const char* const SOUND_START = "boosts:\n"
                                "  - name: \"Double Earning\"\n    type: Income\n    multiplier: 2\n    duration: 1200\n    cost: 0\n"
                                "  - name: \"Drill Coating\"\n    type: Income\n    multiplier: 2\n    duration: 1800\n    cost: 25\n"
                                "  - name: \"Super Drill Coating\"\n    type: Income\n    multiplier: 10\n    duration: 1800\n    cost: 100\n"
                                "  - name: \"Mega Drill Coating\"\n    type: Income\n    multiplier: 50\n    duration: 1800\n    cost: 300\n";

struct BrokenCase {
    std::string text;
    // A part of the expected error, not the whole message; it also names the case in the test
    // output.
    const char* reason;
};

// GoogleTest finds this by its name and argument type and prints the reason instead of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.reason; }

class BrokenCatalogueTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogueTest, IsRefusedWithItsReason) {
    const BoostSerializer::ReadResult read = BoostSerializer::Read(GetParam().text);
    // A refused document yields nothing at all, not even the sound entries ahead of the fault.
    EXPECT_EQ(read.document, nullptr);
    EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
}

std::string With(const std::string& extra) { return std::string(SOUND_START) + extra; }

// An added entry gives just the fields its fault needs. "Stimpack" is refused as a type because it
// is the name of a boost, and HoursWorthInstantCoin may not have a duration because it takes
// effect at once. The duplicate case repeats a name from the sound beginning.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenCatalogueTest,
    ::testing::Values(BrokenCase{"boosts: [", "end of"}, BrokenCase{"boost: []", "unknown key \"boost\""},
                      BrokenCase{With("  - name: X\n    speed: 3\n"), "unknown key \"speed\""},
                      BrokenCase{With("  - name: X\n    type: Turbo\n"), "unknown boost type \"Turbo\""},
                      BrokenCase{With("  - name: X\n    cost: lots\n"), "\"cost\" is not a number"},
                      BrokenCase{With("  - name: X\n    multiplier: .nan\n"), "\"X\" has no finite multiplier"},
                      BrokenCase{With("  - name: X\n    duration: -5\n"), "\"X\" has a negative duration"},
                      BrokenCase{With("  - name: X\n    cost: -1\n"), "\"X\" has a negative cost"},
                      BrokenCase{With("  - name: X\n    type: Stimpack\n"), "unknown boost type"},
                      BrokenCase{With("  - name: X\n    type: HoursWorthInstantCoin\n    duration: 60\n"),
                                 "the instant \"X\" has a duration"},
                      BrokenCase{With("  - name: \"Drill Coating\"\n"), "\"Drill Coating\" is given twice"},
                      BrokenCase{"boosts:\n  - name: \"Drill Coating\"\n", "\"Double Earning\" is missing"}));

TEST(BoostCatalogueTest, WithoutTheRemoteFlagTheLoaderWaitsFiveSecondsOfGameTimeThenReadsTheResource) {
    TestEngine engine;
    LogCapture log;
    // Starts the load and returns at once. Time moves only through the engine, so the five seconds
    // cost no real waiting.
    auto task = BoostSerializer::CachedData();
    engine.RunFor(4.9);
    EXPECT_FALSE(task.IsCompleted());
    // Brings the total to 5.1 s, just past the wait.
    engine.RunFor(0.2);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.GetResult());
    EXPECT_EQ(task.GetResult()->Boosts.size(), 11u);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, "11 boosts have been successfully loaded!"));
    // Later callers get the same objects at once.
    auto again = BoostSerializer::CachedData();
    ASSERT_TRUE(again.IsCompleted());
    // Compares addresses, not contents: a second reading of the document would give equal boosts
    // at other addresses and fail here.
    EXPECT_EQ(again.GetResult()->Boosts[0].get(), task.GetResult()->Boosts[0].get());
}

TEST(BoostTextsTest, DurationsCountdownsAndCapsReadAsThePlayerSeesThem) {
    TestEngine engine;
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    // The tables load over several frames, so the engine runs until they are done, for at most 5
    // s.
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    using namespace Ondara::Boosts::BoostTexts;
    using Engine::TimeSpan;
    EXPECT_EQ(DurationText(1800), "30 min");
    EXPECT_EQ(Countdown(TimeSpan::FromSeconds(1799)), "29:59");
    // Minutes are not carried into hours, so a full hour reads 60:00. Seconds are padded to two
    // digits and minutes are not, as 0:05 shows.
    EXPECT_EQ(Countdown(TimeSpan::FromSeconds(3600)), "60:00");
    EXPECT_EQ(Countdown(TimeSpan::FromSeconds(5)), "0:05");
    // 1199 s are 19 full minutes and 59 s.
    EXPECT_EQ(RemainingText(true, TimeSpan::FromSeconds(1199)), "19min 59s");
    // A boost that is not running reads 0s.
    EXPECT_EQ(RemainingText(false, TimeSpan()), "0s");
    EXPECT_EQ(MaxText(TimeSpan::FromSeconds(3600)), "Max 1h");
    // 4200 s are one hour and 600 s, shown as 10min; at exactly one hour the minutes part is left
    // out.
    EXPECT_EQ(MaxText(TimeSpan::FromSeconds(4200)), "Max 1h10min");
    EXPECT_EQ(DoubleEarningsText(1200),
              "Double income for <color=#FBB600><font-weight=900><size=32>20 min</font-weight></size></color>");
}

}  // namespace
}  // namespace Testing
