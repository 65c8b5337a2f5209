/*
 * Checks how boosts run over time: activation, countdown, extension, resuming after a restart,
 * stacking, multipliers and buying. StartBoosts brings the manager up, and anything a test puts
 * into the database to be resumed or restored must be there before that call. Time then passes
 * through Seconds and the engine's steps, and the tests compare three records that have to agree:
 * the seconds left, the stored date and the wallet's multipliers. The stored date is the
 * activation date, moved forward when a boost is extended, so date plus duration gives the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Economy/Planets/StorySeams.h"
#include "LiveOps/Boosts/BoostsFixture.h"

namespace Testing {
namespace {

using Ondara::Boosts::DoubleEarningBoostManager;

TEST_F(BoostsTest, ANewDrillCoatingCountsDownAndEndsWithItsDateCleared) {
    StartBoosts();
    Boost& drill = Named("Drill Coating");
    manager->ActivateBoost(drill, false, 0);
    EXPECT_EQ(Left("Drill Coating"), 1800);
    EXPECT_EQ(StoredDate("Drill Coating"), Engine::Text::FormatInvariantDate(engine.clock().UtcNow()));
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 2);
    engine.Step(0.5);
    // The countdown takes its first second off at once, so half a second in, 1799 are left. After
    // 1799 more seconds it stands at 0 with the boost still active, and the step after that ends
    // it.
    EXPECT_EQ(Left("Drill Coating"), 1799);
    Seconds(1799);
    EXPECT_TRUE(manager->IsActive(drill));
    Seconds(1);
    EXPECT_FALSE(manager->IsActive(drill));
    EXPECT_EQ(StoredDate("Drill Coating"), "");
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 1);
}

TEST_F(BoostsTest, ActivatingARunningBoostAddsItsDurationWithOneCountdown) {
    StartBoosts();
    Boost& drill = Named("Drill Coating");
    manager->ActivateBoost(drill, false, 0);
    const std::string started = StoredDate("Drill Coating");
    Seconds(800);
    EXPECT_EQ(Left("Drill Coating"), 1000);
    manager->ActivateBoost(drill, false, 0);
    // The 1000 s left plus a new 1800 s. The date moves on by one duration, not to the present
    // moment, so date plus 1800 s still gives the end.
    EXPECT_EQ(Left("Drill Coating"), 2800);
    Engine::DateTime start;
    ASSERT_TRUE(Engine::Text::TryParseInvariantDate(started, start));
    EXPECT_EQ(StoredDate("Drill Coating"), Engine::Text::FormatInvariantDate(start + Engine::TimeSpan::FromSeconds(1800)));
    Seconds(10);
    // One countdown: ten seconds take ten off.
    EXPECT_EQ(Left("Drill Coating"), 2790);
    // Of 2790 s one remains, so the boost is still active; two more seconds take it past zero.
    Seconds(2789);
    EXPECT_TRUE(manager->IsActive(drill));
    Seconds(2);
    EXPECT_FALSE(manager->IsActive(drill));
}

TEST_F(BoostsTest, ActivatingInTheLastSecondRunsAFullDurationAgain) {
    StartBoosts();
    Boost& drill = Named("Drill Coating");
    manager->ActivateBoost(drill, false, 0);
    Seconds(1799.5);
    // The boost shows 0 s left but its countdown has not ended it yet. Activation in this gap must
    // start a fresh run instead of being cut off by the old countdown's end.
    ASSERT_EQ(Left("Drill Coating"), 0);
    manager->ActivateBoost(drill, false, 0);
    Seconds(2);
    EXPECT_TRUE(manager->IsActive(drill));
    // The old countdown hands over at its next step, within the second.
    EXPECT_GE(Left("Drill Coating"), 1798);
    EXPECT_LE(Left("Drill Coating"), 1799);
    // 1798 s after the new activation the boost still runs; the next 4 s pass its full 1800.
    Seconds(1796);
    EXPECT_TRUE(manager->IsActive(drill));
    Seconds(4);
    EXPECT_FALSE(manager->IsActive(drill));
}

// What a restart finds: a stored date, and how long the boost then has left.
struct ResumeCase {
    const char* name;
    float duration;
    // Counted from the present moment; a negative value is a boost that ended before the restart.
    double storedSecondsLeft;
    double resumed;  // 0: not running
    const char* why;
};

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name << " with " << c.storedSecondsLeft << " s stored: " << c.why; }

// BoostsTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second test base.
class BoostResumeTest : public BoostsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(BoostResumeTest, ARestartResumesTheWholeSecondsLeftNeverMoreThanTheBoostCanRun) {
    const ResumeCase& c = GetParam();
    StoreRunning(c.name, c.duration, c.storedSecondsLeft);
    // Read before the start, to show later whether the start touched it.
    const std::string stored = database->GetString(DateKey(c.name));
    StartBoosts();
    // Fractions are dropped, so 90.7 gives 90 and 0.5 gives 0. A boost that does not stack is held
    // to one duration, so 86400 gives 1800, while Double Earning may keep 3000 and is held to
    // 3600.
    EXPECT_EQ(Left(c.name), c.resumed);
    EXPECT_EQ(manager->IsActive(Named(c.name)), c.resumed > 0);
    if (c.resumed == 0) {
        // An ended boost found at start-up keeps its old date, unlike one that runs out during
        // play, whose date is cleared.
        EXPECT_EQ(StoredDate(c.name), stored);
    }
}

// The catalogue's start-up takes 5 s of game time before it resumes, and the wall clock stands still meanwhile.
INSTANTIATE_TEST_SUITE_P(Resume, BoostResumeTest,
                         ::testing::Values(ResumeCase{"Drill Coating", 1800, 90.7, 90, "the whole seconds"},
                                           ResumeCase{"Drill Coating", 1800, -5, 0, "ended while closed"},
                                           ResumeCase{"Drill Coating", 1800, 0.5, 0, "under a second counts as ended"},
                                           ResumeCase{"Drill Coating", 1800, 86400, 1800, "a clock set back"},
                                           ResumeCase{"Double Earning", 1200, 3000, 3000, "stacked past its duration"},
                                           ResumeCase{"Double Earning", 1200, 9000, 3600, "an edited save, held to the cap"}));

// The stack counter is not carried over a restart: the stored 3 becomes 1 both in memory and in
// the database, although the time left is resumed.
TEST_F(BoostsTest, ResumingDoubleEarningRestartsItsStackAtOne) {
    database->Set(LocalData::DoubleEarningBoostStack, 3);
    StoreRunning("Double Earning", 1200, 600);
    StartBoosts();
    EXPECT_EQ(DoubleEarningBoostManager::Instance->doubleEarningBoostCounter, 1);
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostStack), 1);
}

TEST_F(BoostsTest, WatchesStackDoubleEarningUpToItsCap) {
    StartBoosts();
    DoubleEarningBoostManager* doubleEarning = DoubleEarningBoostManager::Instance;
    // Each watch adds 1200 s, so the third reaches the cap of 3600 exactly.
    for (const double left : {1200.0, 2400.0, 3600.0}) {
        doubleEarning->ActivateBoost();
        EXPECT_EQ(Left("Double Earning"), left);
    }
    Seconds(100);
    doubleEarning->ActivateBoost();
    // 3500 s were left and 1200 more would make 4700, so the extension is cut to 3600. The stack
    // still counts this watch and goes to 4.
    EXPECT_EQ(Left("Double Earning"), 3600);
    EXPECT_EQ(EventInts("activate_double_earning_event", "stack"), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostStack), 4);
    // The planet's reminder reads the same time left.
    EXPECT_TRUE(Ondara::StorySeams::BoostsReady());
    EXPECT_EQ(Ondara::StorySeams::RemainingBoostSeconds("Double Earning"), 3600);
    // Stacking lengthens the time and does not raise the factor, which stays 2 after four watches.
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 2);
    // The date of a cut extension matches the time left: a restart now resumes the whole hour.
    Engine::DateTime date;
    ASSERT_TRUE(Engine::Text::TryParseInvariantDate(StoredDate("Double Earning"), date));
    // End is date plus one duration of 1200 s, so for 3600 s left the stored date has to lie 2400
    // s in the future.
    const Engine::DateTime end = Engine::DateTime::SpecifyKind(date, Engine::DateTimeKind::UTC) + Engine::TimeSpan::FromSeconds(1200);
    EXPECT_EQ((end - engine.clock().UtcNow()).TotalSeconds(), 3600);
}

// The strong boost runs from 0 to 1800 s and the weak one from 600 to 2400 s. Factors of one type
// do not multiply: 10 holds while both run, then 2, then 1.
TEST_F(BoostsTest, TheStrongestRunningBoostOfATypeHoldsItsMultiplier) {
    StartBoosts();
    manager->ActivateBoost(Named("Super Drill Coating"), false, 0);
    Seconds(600);
    // A weaker one started later does not lower it, and its end leaves the stronger one's factor.
    manager->ActivateBoost(Named("Drill Coating"), false, 0);
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 10);
    Seconds(1201);
    EXPECT_FALSE(manager->IsActive(Named("Super Drill Coating")));
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 2);
    Seconds(600);
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 1);
}

TEST_F(BoostsTest, BoosterOilScalesEveryRunningBoostWhileItRuns) {
    StartBoosts();
    manager->ActivateBoost(Named("Drill Coating"), false, 0);
    manager->ActivateBoost(Named("Clon-O-Mat"), false, 0);
    Seconds(900);
    manager->ActivateBoost(Named("BoosterOil"), false, 0);
    EXPECT_FLOAT_EQ(manager->BoostMultiplier, 2);
    // The coating's 2 times the oil's 2, applied to a boost that was already running; cloning goes
    // from 10 to 20 in the same way.
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 4);
    EXPECT_FLOAT_EQ(wallet->cloningRateMultiplier, 20);
    manager->ActivateBoost(Named("Gem Detector"), false, 0);
    // A boost started while the oil runs is scaled as well: 2 times 2.
    EXPECT_FLOAT_EQ(wallet->gemAppearsOnAstronautsMultiplier, 4);
    Seconds(901);
    // The coating has ended at 1800 s while the oil, started at 900 s, still runs. With no income
    // boost left the factor is 1, so the oil does not scale the resting value.
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 1);
    EXPECT_FLOAT_EQ(wallet->gemAppearsOnAstronautsMultiplier, 4);
    Seconds(900);
    EXPECT_FLOAT_EQ(manager->BoostMultiplier, 1);
    EXPECT_FLOAT_EQ(wallet->gemAppearsOnAstronautsMultiplier, 1);
}

TEST_F(BoostsTest, AnInstantBoostPaysOnceAndIsGoneByTheNextFrame) {
    // Level and population are stored before the start so that the colony earns something; the
    // payout is a multiple of the income and would otherwise be 0.
    database->Set(LocalData::Colony0, 4);
    database->Set(LocalData::Colony0Pop, 90);
    StartBoosts();
    const double perSecond = wallet->moneyPerSec;
    ASSERT_GT(perSecond, 0);
    manager->ActivateBoost(Named("Lesser Time Essence"), false, 0);
    EXPECT_TRUE(manager->IsActive(Named("Lesser Time Essence")));
    engine.StepFrames(2);
    EXPECT_FALSE(manager->IsActive(Named("Lesser Time Essence")));
    EXPECT_EQ(StoredDate("Lesser Time Essence"), "");
    const auto reports = CurrencyReports();
    ASSERT_EQ(reports.size(), 1u);
    // The multiplier is the number of hours: income per second times 43200 s for 12 hours. The
    // income is read before activation, and the single report shows it was paid once.
    EXPECT_DOUBLE_EQ(reports[0].value, perSecond * 60 * 60 * 12);
    EXPECT_NE(reports[0].item.find("12_hours_worth_instant_coin"), std::string::npos) << reports[0].item;
    EXPECT_FLOAT_EQ(wallet->incomeRateMultiplier, 1);
}

TEST_F(BoostsTest, BuyingNeedsTheGemsAndStoresTheCount) {
    StartBoosts();
    Boost& drill = Named("Drill Coating");
    wallet->SetGem(24);
    // One gem short of the price of 25. The refusal leaves no count entry at all, which is
    // different from a count of 0, and sends no event.
    EXPECT_FALSE(manager->BuyBoost(drill, true));
    EXPECT_EQ(Owned("Drill Coating"), std::nullopt);
    EXPECT_EQ(EventCount("newboost_buy_event"), 0);
    wallet->SetGem(60);
    EXPECT_TRUE(manager->BuyBoost(drill, true));
    EXPECT_TRUE(manager->BuyBoost(drill, true));
    // 60 gems less two purchases at 25.
    EXPECT_DOUBLE_EQ(wallet->diamondNum, 10);
    EXPECT_EQ(Owned("Drill Coating"), 2);
    EXPECT_EQ(database->GetInt(CountKey("Drill Coating")), 2);
    EXPECT_EQ(EventCount("newboost_buy_event"), 2);
    // Spending the last one keeps the entry at 0.
    manager->ActivateBoost(drill, true, 0);
    manager->ActivateBoost(drill, true, 0);
    // With true, activation spends an owned boost. Two were bought, so this third call does
    // nothing: the time stays at 2 times 1800 s and no third event is sent.
    manager->ActivateBoost(drill, true, 0);
    EXPECT_EQ(Left("Drill Coating"), 3600);
    EXPECT_EQ(Owned("Drill Coating"), 0);
    EXPECT_EQ(EventCount("newboost_activate"), 2);
}

TEST_F(BoostsTest, CountsComeBackAtTheNextSceneAndBadOnesAreIgnored) {
    database->Set(CountKey("Stimpack"), 3);
    database->Set(CountKey("Clon-O-Mat"), -4);
    StartBoosts();
    EXPECT_EQ(Owned("Stimpack"), 3);
    // A negative stored count gives no entry, not an entry of 0 or -4.
    EXPECT_EQ(Owned("Clon-O-Mat"), std::nullopt);
    // The date key exists after start-up although the test never activates this boost.
    EXPECT_TRUE(database->FindStoredKey("boost_Drill Coating_activation_date").has_value());
    // An unknown name throws instead of returning a default, so a caller must know that the boost
    // exists.
    EXPECT_THROW(manager->GetBoostByName("Turbo"), std::out_of_range);
}

}  // namespace
}  // namespace Testing
