/*
 * Covers the countdown text and the Christmas and Halloween displays, with both events open in the
 * headless game scene. Build has to come first, because the displays are reached through the event
 * manager once it is initialized. The tests then set stored dates, end dates or the session source
 * and run the engine, since most texts follow the clock only as frames pass. Where the daily offer
 * has to be stepped exactly, the evaluation is called directly instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/DateText.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"
#include "LiveOps/SpecialEvents/EventCountdownText.h"
#include "LiveOps/SpecialEvents/HalloweenDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "Sdl/GameSceneSetup.h"
#include "support/EventDates.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Engine::TimeSpan;
using Ondara::ChristmasBadgeDisplay;
using Ondara::Storage::LocalData;

TEST(EventCountdownText, DaysShowOnlyWhenThereAreAny) {
    // A day count of zero is left out, and the largest time without days is 23:59:59. A time
    // already past is not cut to zero: five seconds over gives 00:00:-05, with the sign on the
    // seconds.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan(3, 4, 5), "2:03:04:05"},
        {TimeSpan(5, 0, 0), "05:00:00"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {-TimeSpan(0, 0, 5), "00:00:-05"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(Ondara::SpecialEvents::CountdownText(left), text);
}

// The game scene headless with Christmas and Halloween open.
class SeasonalDisplaysTest : public ::testing::Test {
protected:
    void Build() {
        ASSERT_TRUE(BuildGameSceneWithTexts(engine));
        // The two numbers are day offsets from now, so both events began yesterday and are still
        // running.
        OpenEvent("Christmas", -1, 20);
        OpenEvent("Halloween", -1, 10);
        ASSERT_TRUE(engine.RunUntil([] { return Ondara::SpecialEventManager::Instance->isInitialize; }, 15));
    }
    static ChristmasBadgeDisplay& Christmas() { return *Ondara::SpecialEventManager::Instance->christmasBadgeDisplay; }
    static Ondara::HalloweenDisplay& Halloween() { return *Ondara::SpecialEventManager::Instance->halloweenDisplay; }
    // Stores the date of the first sight as if it lay the given time in the past, in the
    // culture-independent format. This stands in for a restart days later without moving the
    // clock.
    void FirstSeen(TimeSpan ago) {
        Ondara::Storage::LocalDatabase::Instance->Set(LocalData::ChristmasPacksOfferDate,
                                                      Engine::Text::FormatInvariantDate(engine.clock().UtcNow() - ago));
    }

    TestEngine engine;
};

TEST_F(SeasonalDisplaysTest, TheOfferTurnsByDayAndCatchesUpOneDayASecond) {
    Build();
    engine.RunFor(1.1);
    // The clock moves a second past the first sight, so the first day's 24 hours have just begun
    // to run down.
    engine.clock().Advance(TimeSpan::FromSeconds(1));
    engine.RunFor(1);
    EXPECT_EQ(Christmas().activeChristmasPackageName, ChristmasBadgeDisplay::TRILOGY) << "the first sight stores its date";
    EXPECT_TRUE(Ondara::Storage::LocalDatabase::Instance->HasData(LocalData::ChristmasPacksOfferDate));
    EXPECT_EQ(Christmas().badgeEndDateCounter->text, "23:59:59");

    // A restart on day 2: each evaluation moves on one day at most.
    FirstSeen(TimeSpan::FromHours(49));
    Christmas().specialPackDayCounter = 0;
    // 49 hours are 2 days and 1 hour. Starting from counter 0, the first pass reaches day 1 with
    // the ultimate pack and the second day 2 with the fast track pack. The third has nothing left
    // to catch up and stays.
    const char* expected[] = {ChristmasBadgeDisplay::ULTIMATE, ChristmasBadgeDisplay::FAST_TRACK, ChristmasBadgeDisplay::FAST_TRACK};
    for (const char* offer : expected) {
        Christmas().GetActiveSpecialPack();
        EXPECT_EQ(Christmas().activeChristmasPackageName, offer);
    }
    // Day 2 ends 72 hours after the first sight, and 72 - 49 leaves 23.
    EXPECT_EQ(Christmas().activePackEndDate, engine.clock().UtcNow() + TimeSpan::FromHours(23));
    Christmas().specialPackDayCounter = 0;

    // A day 1 of 48 hours keeps the ultimate pack two days.
    Christmas().ChristmasPackDay1CooldownInHours = 48;
    // The counter goes back to 0 so that the passes catch up under the new length. Day 1 now lasts
    // from hour 24 to hour 72, and hour 49 lies inside it, so the third pass still finds the
    // ultimate pack.
    Christmas().specialPackDayCounter = 0;
    for (int pass = 0; pass < 3; ++pass) Christmas().GetActiveSpecialPack();
    EXPECT_EQ(Christmas().activeChristmasPackageName, ChristmasBadgeDisplay::ULTIMATE);

    // Past the fourth day the three packs come back until the discount ends.
    FirstSeen(TimeSpan::FromDays(5));
    // As a pass moves on by one day at most, several are needed to get beyond the fourth day.
    for (int pass = 0; pass < 5; ++pass) Christmas().GetActiveSpecialPack();
    EXPECT_EQ(Christmas().activeChristmasPackageName, ChristmasBadgeDisplay::TRILOGY);
    // The end is now that of the whole discount and no longer that of a single day.
    EXPECT_EQ(Christmas().activePackEndDate, Ondara::SpecialEventManager::Instance->GetEvent("Christmas")->DiscountEndDate());
}

TEST_F(SeasonalDisplaysTest, TheOpenedPageIsTheDaysOfferAndTheDiscountAmountsShowInTheUsOnly) {
    Build();
    engine.RunFor(1.5);
    // On the day of the first sight the offer is the trilogy, so its page opens and the ultimate
    // page stays hidden.
    Christmas().OpenChristmasPack();
    EXPECT_TRUE(Christmas().trilogyChristmasPackObject->activeSelf());
    EXPECT_FALSE(Christmas().ultimateChristmasPackObject->activeSelf());
    EXPECT_EQ(Christmas().trilogyFiftyOffText->text, "50%<br>OFF");
    EXPECT_EQ(Christmas().trilogyUltimateSpinAmountText->text, "+70 Spins");
    EXPECT_FALSE(Christmas().trilogyUltimateDiscountAmount->activeSelf());
    // Until a source reports a session in the US the amounts stay hidden. The display asks again
    // while it runs, so the second that follows is enough to show them without reopening the page.
    Ondara::SpecialEvents::SetBackendSessionSource([] { return Ondara::SpecialEvents::BackendSession{false, true, "US"}; });
    engine.RunFor(1);
    EXPECT_TRUE(Christmas().trilogyUltimateDiscountAmount->activeSelf());
    Christmas().CloseChristmasPack();
    EXPECT_FALSE(Christmas().christmasPackageParent->activeSelf());
}

TEST_F(SeasonalDisplaysTest, TheHalloweenCountdownDropsItsDaysOnTheLastDay) {
    Build();
    Halloween().OpenHalloweenPanel();
    engine.Step();
    // Set after the panel has opened and run a frame, so that the countdown starts from a known
    // length.
    Halloween().halloweenEndDate = engine.clock().UtcNow() + TimeSpan::FromDays(2) + TimeSpan(3, 4, 5);
    engine.Step();
    // The separators belong to the four texts, so joining them gives the complete countdown.
    EXPECT_EQ(Halloween().dayCounterText->text + Halloween().hourCounterText->text + Halloween().minCounterText->text + Halloween().secCounterText->text,
              "2:03:04:05");
    EXPECT_EQ(Halloween().counterTimeHorizontalLayoutGroup->spacing, Ondara::HalloweenDisplay::SPACING_WITH_DAYS);
    // With 5 hours left the day text is switched off, and the spacing changes with it to suit the
    // three remaining parts.
    Halloween().halloweenEndDate = engine.clock().UtcNow() + TimeSpan(5, 0, 0);
    engine.Step();
    EXPECT_FALSE(Halloween().dayCounterText->gameObject()->activeSelf());
    EXPECT_EQ(Halloween().counterTimeHorizontalLayoutGroup->spacing, Ondara::HalloweenDisplay::SPACING_WITHOUT_DAYS);
    EXPECT_EQ(Halloween().vampireBundleDescriptionText->text, "Halloween Solar Panel + Halloween Meteor Turret");
    // The thousands are grouped with a dot.
    EXPECT_EQ(Halloween().zombiePackGemAmountText->text, "6.000<br>Gems");
}

}  // namespace
}  // namespace Testing
