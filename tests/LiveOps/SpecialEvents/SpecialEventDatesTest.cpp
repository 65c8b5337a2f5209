/*
 * Checks how event dates get from JSON text to open or closed windows. UseDates parses a document
 * straight into the shared date helper and marks it as retrieved; the tests then set the engine's
 * clock where the moment matters and ask the events whether they and their discounts are active.
 * One test leaves UseDates out to see the helper stop waiting by itself, and another reads only
 * the storage keys built from an event's name and start year.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/DateText.h"
#include "LiveOps/SpecialEvents/SpecialEventsFixture.h"
#include "support/LogCapture.h"

namespace Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

class SpecialEventDatesTest : public SpecialEventsTest {
protected:
    // Constructed with the fixture, before SetUp runs, so it is already in place while the scene
    // is put together.
    LogCapture log;
};

TEST_F(SpecialEventDatesTest, TheDefaultWindowsOpenStrictlyInsideTheirDates) {
    UseDates(DefaultDates());
    struct Case {
        DateTime now;
        const char* event;
        bool active;
        bool discount;
    };
    // Midnight on 14 December and on 8 January both expect false for Christmas, so neither bound
    // belongs to the window. The discount has a window of its own: on 10 February Valentine runs
    // without it, two days later with it.
    const Case cases[] = {
        {DateTime(2020, 12, 20, 12, 0, 0, DateTimeKind::UTC), "Christmas", true, true},
        {DateTime(2020, 12, 20, 12, 0, 0, DateTimeKind::UTC), "StarterPacks", true, true},
        {DateTime(2020, 12, 20, 12, 0, 0, DateTimeKind::UTC), "Halloween", false, false},
        {DateTime(2020, 12, 14, 0, 0, 0, DateTimeKind::UTC), "Christmas", false, false},
        {DateTime(2020, 12, 14, 0, 0, 0, DateTimeKind::UTC), "StarterPacks", false, false},
        {DateTime(2021, 1, 8, 0, 0, 0, DateTimeKind::UTC), "Christmas", false, false},
        {DateTime(2021, 2, 10, 12, 0, 0, DateTimeKind::UTC), "Valentine", true, false},
        {DateTime(2021, 2, 12, 12, 0, 0, DateTimeKind::UTC), "Valentine", true, true},
        {DateTime(2021, 3, 28, 0, 0, 0, DateTimeKind::UTC), "Easter", true, true},
        {DateTime(2020, 10, 30, 0, 0, 0, DateTimeKind::UTC), "Halloween", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " at " + Engine::Text::FormatIso8601(c.now));
        engine.clock().SetUtcNow(c.now);
        EXPECT_EQ(Event(c.event).IsEventActive(), c.active);
        EXPECT_EQ(Event(c.event).IsDiscountActive(), c.discount);
    }
    // Christmas and StarterPacks both run at this moment, so the result depends on the order of
    // the manager's list.
    At(2020, 12, 20, 12);
    EXPECT_EQ(manager->GetActiveEvent(), &Event("Christmas")) << "the first running one in the list";
}

TEST_F(SpecialEventDatesTest, AnOffsetNamesAnInstantAndATextWithoutOneIsDeviceLocalTime) {
    // Set before UseDates parses, so the zone-less text is read with the offset in place. Midnight
    // at +02:00 is 22:00 UTC the day before; midnight at -05:00 is 05:00 UTC the same day.
    engine.clock().SetLocalOffset(Engine::TimeSpan(-5, 0, 0));
    UseDates(R"({"Halloween":{"EventStartDate":"2021-12-14T00:00:00+02:00","EventEndDate":"2022-01-01T00:00:00Z"},
                 "Christmas":{"EventStartDate":"2021-12-14T00:00:00","EventEndDate":"2022-01-01T00:00:00Z"}})");
    EXPECT_EQ(Event("Halloween").EventStartDate(), DateTime(2021, 12, 13, 22, 0, 0, DateTimeKind::UTC));
    EXPECT_EQ(Event("Christmas").EventStartDate(), DateTime(2021, 12, 14, 5, 0, 0, DateTimeKind::UTC)) << "local midnight, 5 h behind UTC";
    // One second past the start, because the start itself is excluded. Christmas opens almost
    // seven hours later, although both texts show the same midnight.
    At(2021, 12, 13, 22, 0, 1);
    EXPECT_TRUE(Event("Halloween").IsEventActive());
    EXPECT_FALSE(Event("Christmas").IsEventActive());
}

TEST_F(SpecialEventDatesTest, ABrokenEntryClosesOnlyItsOwnEvent) {
    // Each entry lacks or spoils something different, and all share one document, so Easter
    // opening proves that its neighbours' errors do not spread. The clock is not set here; it has
    // to stand before 2030 for Easter to be open.
    UseDates(R"({"Halloween":"soon",
                 "Christmas":{"EventStartDate":"the 14th","EventEndDate":"2030-01-01T00:00:00Z"},
                 "Valentine":{"EventStartDate":42,"EventEndDate":"2030-01-01T00:00:00Z"},
                 "Easter":{"EventEndDate":"2030-01-01T00:00:00Z","DiscountStartDate":"2020-01-01T00:00:00Z"},
                 "StarterPacks":{"EventStartDate":"2020-01-01T00:00:00Z"}})");
    EXPECT_FALSE(Event("Halloween").IsEventActive()) << "no object";
    EXPECT_FALSE(Event("Christmas").IsEventActive()) << "no date";
    EXPECT_FALSE(Event("Valentine").IsEventActive()) << "no text";
    // The start lies after the end, so no moment can fall inside the window, whatever the clock
    // shows.
    EXPECT_EQ(Event("Halloween").EventStartDate(), DateTime::MaxValue);
    EXPECT_EQ(Event("Halloween").EventEndDate(), DateTime::MinValue);
    EXPECT_TRUE(Event("Easter").IsEventActive()) << "a missing start opens the window from the beginning of time";
    EXPECT_FALSE(Event("Easter").IsDiscountActive()) << "a missing end keeps it closed";
    EXPECT_FALSE(Event("StarterPacks").IsEventActive());
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "The dates of Halloween are no object"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "A date of Christmas is no ISO 8601 date"));
}

TEST_F(SpecialEventDatesTest, ATextThatIsNoObjectGivesNoDates) {
    // The first text breaks off and does not parse; the other two are valid JSON but hold an array
    // and a null where an object is needed.
    for (const char* text : {"{\"Christmas\":", "[1,2]", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ondara::SpecialEventDateConfigHelper::ParseEventDates(text).empty());
    }
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "The event dates are no JSON object"));
}

TEST_F(SpecialEventDatesTest, OfflineTheCompiledInDatesServeAfterTheWait) {
    auto* helper = Ondara::SpecialEventDateConfigHelper::Instance;
    // Stops half a second short of the limit, then runs half a second past it, so both sides of
    // the wait are seen.
    engine.RunFor(Ondara::SpecialEventDateConfigHelper::REMOTE_WAIT_SECONDS - 0.5);
    EXPECT_FALSE(helper->retrievedData);
    engine.RunFor(1);
    EXPECT_TRUE(helper->retrievedData) << "the dates never wait for ever";
}

TEST_F(SpecialEventDatesTest, TheKeysCarryTheEventsNameAndStartYear) {
    // The start date alone is enough for the keys. With the year in them, the next Christmas
    // begins with unset flags and nothing has to be reset.
    UseDates(R"({"Christmas":{"EventStartDate":"2021-12-14T00:00:00Z"}})");
    Ondara::SpecialEvent& christmas = Event("Christmas");
    EXPECT_EQ(christmas.NotificationOpenedPref().Key, "Christmas_2021_notification_opened");
    EXPECT_EQ(christmas.DiscountNotificationOpenedPref().Key, "Christmas_2021_discount_notification_opened");
    EXPECT_EQ(christmas.AfterPopupNotificationsScheduledPref().Key, "Christmas_2021_after_popup_notifications_scheduled");
    EXPECT_EQ(christmas.FirstSessionNotificationsScheduledPref().Key, "Christmas_2021_first_session_notifications_scheduled");
    EXPECT_EQ(christmas.BadgeClickedPref().Key, "Christmas_2021_badge_clicked");
    EXPECT_EQ(christmas.ChosenDiscountPref().Key, "Christmas_2021_chosen_discount");
    EXPECT_EQ(christmas.ChosenDiscountPref().KeyType, Ondara::Storage::StoredKeyType::STRING);
    EXPECT_FALSE(store->FindStoredKey("Christmas_2021_chosen_discount")) << "not in the cloud save";
}

}  // namespace
}  // namespace Testing
