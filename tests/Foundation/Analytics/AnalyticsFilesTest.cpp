/*
 * Fires a few analytics events in a run with the local services, then reads back the file each
 * service wrote. One event may reach several services under different names or produce several
 * lines, so each file has its own expected list, in firing order. The services are installed
 * before anything fires.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/AnalyticsServices.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Utils/AsyncTimingUtils.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using M = Ondara::Analytics::AnalyticsManager;

// Parses each line as a JSON object of its own and collects one field. A line that is not valid
// JSON or lacks the field throws, so a damaged file fails the test.
std::vector<std::string> EventNames(const std::filesystem::path& file, const char* field) {
    std::vector<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        names.push_back(nlohmann::json::parse(line).at(field).get<std::string>());
    }
    return names;
}

// A headless run with the local services: every service's file in the data
// folder holds the events fired, one line each.
TEST(AnalyticsFilesTest, AHeadlessRunLeavesOneFilePerServiceWithItsEvents) {
    Testing::TempDir dataFolder;
    Testing::TestEngine engine;
    const auto services = Ondara::Analytics::AnalyticsServices::Local(dataFolder.path());
    Ondara::Analytics::AnalyticsServices::Install(services);
    services.appEvents->Init({});
    auto* database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    database->Set(Ondara::Storage::LocalData::Money, std::string("100"));

    // What the economy will do: report the idle income every 10 s.
    AsyncTimingUtils::DoRepeatedly(Engine::TimeSpan::FromSeconds(10), [] { M::IdleIncomeEvent.Fire(5.0); },
                                   Engine::TimeSpan::FromSeconds(10));
    M::PlanetPassEvent.Fire(0, 1);
    // With a first delay and an interval of 10 s each, 25 s hold two income reports, at 10 s and
    // 20 s.
    engine.RunFor(25);
    M::CurrencySpendEvent.Fire(Ondara::Analytics::CurrencyType::MONEY, 40, {"colony", "1"});

    EXPECT_EQ(EventNames(dataFolder / "analytics_events.jsonl", "event"),
              (std::vector<std::string>{"level_up", "spend_virtual_currency"}));
    // The idle income does not appear here or in the other event lists, just in the progression
    // file.
    EXPECT_EQ(EventNames(dataFolder / "app_events.jsonl", "event"),
              (std::vector<std::string>{"Planet Upgraded", "spend_virtual_currency"}));
    EXPECT_EQ(EventNames(dataFolder / "attribution_events.jsonl", "event"),
              (std::vector<std::string>{"af_level_achieved", "af_level_started"}));
    // The planet pass gives the two progression lines, and the two income reports and the spending
    // give the three resource lines.
    EXPECT_EQ(EventNames(dataFolder / "progression_events.jsonl", "type"),
              (std::vector<std::string>{"progression", "progression", "resource", "resource", "resource"}));
}

}  // namespace
