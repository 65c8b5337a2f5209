/*
 * Checks the files that the local analytics services write into a folder, mostly one JSON object
 * per line. Each test sends events to one kind of service and reads its file back, as parsed lines
 * or as raw text. ReadLines keeps the order of the keys, so comparing a dumped line also checks
 * the order in which the fields were written.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Services/Analytics/LocalAppEventsService.h"
#include "Services/Analytics/LocalAttributionService.h"
#include "Services/Analytics/LocalEventAnalyticsService.h"
#include "Services/Analytics/LocalProgressionAnalyticsService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using nlohmann::ordered_json;
using Status = Services::ProgressionAnalyticsService::ProgressionStatus;
using Flow = Services::ProgressionAnalyticsService::ResourceFlowType;

// A file that cannot be opened gives an empty list, while a line that is not valid JSON makes
// parse throw and fails the test.
std::vector<ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
    return lines;
}

class LocalAnalyticsServicesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    Testing::TempDir folder;
};

TEST_F(LocalAnalyticsServicesTest, EventAnalyticsAppendsOneLinePerEvent) {
    Services::LocalEventAnalyticsService service(folder.path());
    EXPECT_TRUE(service.IsReady());
    // The three values have different types and must keep them: 1 and 0.25 are written as numbers,
    // "12.5" stays a quoted string.
    service.LogEvent("level_up", {{"from", std::int64_t{1}}, {"money_amount", std::string("12.5")}, {"ratio", 0.25}});
    service.LogEvent("menu", {});

    // A later instance appends to the same file, as after a restart.
    Services::LocalEventAnalyticsService(folder.path()).LogEvent("again", {});

    // The first service still exists here, so its lines must reach the file without waiting for
    // its destruction.
    const auto lines = ReadLines(folder / "analytics_events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"level_up","parameters":{"from":1,"money_amount":"12.5","ratio":0.25}})");
    EXPECT_EQ(lines[1].dump(), R"({"event":"menu","parameters":{}})");
    EXPECT_EQ(lines[2]["event"], "again");
}

TEST_F(LocalAnalyticsServicesTest, AppEventsAreWrittenOnlyOnceInitialised) {
    Services::LocalAppEventsService service(folder.path());
    service.LogAppEvent("early", 1.0f, {});
    service.ActivateApp();
    EXPECT_FALSE(service.IsInitialized());
    // The events are dropped without even creating the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "app_events.jsonl"));

    bool completed = false;
    // The callback must run before Init returns, and the service must count as initialised by
    // then, or the activation sent from inside it would be lost.
    service.Init([&] {
        completed = true;
        service.ActivateApp();
    });
    EXPECT_TRUE(completed);
    service.LogAppEvent("Planet Upgraded", 1.0f, {{"from", std::int32_t{2}}, {"gem_amount", std::string("5")}});

    const auto lines = ReadLines(folder / "app_events.jsonl");
    // Two lines, not three: the event sent too early is not kept for later.
    ASSERT_EQ(lines.size(), 2u);
    // An activation has no value to sum and writes null, where the event after it writes 1.0.
    EXPECT_EQ(lines[0].dump(), R"({"event":"fb_mobile_activate_app","valueToSum":null,"parameters":{}})");
    EXPECT_EQ(lines[1].dump(), R"({"event":"Planet Upgraded","valueToSum":1.0,"parameters":{"from":2,"gem_amount":"5"}})");
}

TEST_F(LocalAnalyticsServicesTest, AttributionEventsKeepTheDeveloperKeyOut) {
    Services::LocalAttributionService service(folder.path());
    service.SetIsDebug(false);
    service.InitSDK("Kz7mQe2LwN9vTr4HsC8xUd", "123456789", nullptr);
    service.StartSDK();
    service.SendEvent("af_level_achieved", {{"af_level", "2"}});
    service.SendEvent("ads_watched_5", {});

    std::ifstream in(folder / "attribution_events.jsonl");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole text is compared, so a line written by InitSDK or StartSDK, or an added field,
    // would fail the test.
    EXPECT_EQ(text,
              "{\"event\":\"af_level_achieved\",\"values\":{\"af_level\":\"2\"}}\n"
              "{\"event\":\"ads_watched_5\",\"values\":{}}\n");
}

TEST_F(LocalAnalyticsServicesTest, ProgressionResourceDesignAndBusinessEventsAreTagged) {
    Services::LocalProgressionAnalyticsService service(folder.path());
    service.Initialize();
    // An absent score leaves its key out of the line instead of writing null; the next event has
    // the score 3 and writes it.
    service.NewProgressionEvent(Status::COMPLETE, "Prestige", "Count2", "12", std::nullopt);
    service.NewProgressionEvent(Status::START, "Planet", "", "", 3);
    service.NewResourceEvent(Flow::SINK, "Gem", 5.0f, "boost", "x2");
    service.NewDesignEvent("shoppanel_open", std::nullopt);
    service.NewDesignEvent("GameplayTime", 15.0f);
    service.NewBusinessEvent("USD", 99, "gems_100", "gems_100", "gems_100");

    const auto lines = ReadLines(folder / "progression_events.jsonl");
    // Six events give six lines, so Initialize writes none of its own.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].dump(),
              R"({"type":"progression","status":"Complete","progression01":"Prestige","progression02":"Count2","progression03":"12"})");
    EXPECT_EQ(lines[1].dump(), R"({"type":"progression","status":"Start","progression01":"Planet","score":3})");
    EXPECT_EQ(lines[2].dump(),
              R"({"type":"resource","flow":"Sink","currency":"Gem","amount":5.0,"itemType":"boost","itemId":"x2"})");
    EXPECT_EQ(lines[3].dump(), R"({"type":"design","eventId":"shoppanel_open"})");
    // The design event with a value has the key "value"; the one before it, sent without a value,
    // has no such key.
    EXPECT_EQ(lines[4].dump(), R"({"type":"design","eventId":"GameplayTime","value":15.0})");
    EXPECT_EQ(lines[5]["amount"], 99);
}

TEST_F(LocalAnalyticsServicesTest, AnUnwritableFolderLosesEventsWithOneWarningAndNoError) {
    // The capture starts before the service is built, so a warning from the constructor would be
    // counted too.
    Testing::LogCapture log;
    Services::LocalEventAnalyticsService service(folder / "missing" / "deeper");
    EXPECT_NO_THROW(service.LogEvent("a", {}));
    EXPECT_NO_THROW(service.LogEvent("b", {}));
    // Two events are lost but only one warning is logged, so a folder that stays unwritable does
    // not fill the log.
    EXPECT_EQ(log.Count(Engine::Log::Level::WARNING), 1u);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "analytics_events.jsonl"));
}

TEST_F(LocalAnalyticsServicesTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
    Services::LocalEventAnalyticsService service(folder.path());
    // The byte 0xFF never occurs in valid UTF-8, and the JSON library's default dump throws on it.
    EXPECT_NO_THROW(service.LogEvent("panel_open", {{"panel", std::string("sh\xffop")}}));
    const auto lines = ReadLines(folder / "analytics_events.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The three bytes are U+FFFD, the replacement character, in UTF-8. The letters on both sides
    // of the bad byte are kept.
    EXPECT_EQ(lines[0]["parameters"]["panel"], "sh\xEF\xBF\xBDop");
}

}  // namespace
