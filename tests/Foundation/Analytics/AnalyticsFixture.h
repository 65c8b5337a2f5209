/*
 * Sets up the shared state for the analytics tests: SetUp installs recording services, then
 * creates a key store with a known planet, money and gems. Tests fire events or add hosts and read
 * back what the recorders in analytics kept. The name helpers list calls in the order they were
 * made, and FirebaseValue picks out one parameter for a closer look.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {

// A headless engine with recording analytics services and a ready key store
// on planet index 3 with 1234.5 money and 42 gems.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics.Install();
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        database->Set(Ondara::Storage::LocalData::Map, 3);
        database->Set(Ondara::Storage::LocalData::Money, std::string("1234.5"));
        database->Set(Ondara::Storage::LocalData::Diamond, std::string("42"));
    }

    // Removes the key store object, as before it has been created.
    void RemoveKeyStore() {
        // The step lets the destruction take effect before Instance is checked. A failed ASSERT
        // leaves this helper only, not the test that called it.
        Engine::Destroy(database->gameObject());
        engine.Step();
        ASSERT_EQ(Ondara::Storage::LocalDatabase::Instance, nullptr);
    }

    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics.eventAnalytics->calls) names.push_back(call.name);
        return names;
    }
    std::vector<std::string> FacebookNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics.appEvents->calls) names.push_back(call.name);
        return names;
    }
    // Throws std::out_of_range both for a call index that was not recorded and for a missing key.
    // The reference points into the record, so it ends when the calls are cleared.
    const Services::EventAnalyticsService::Value& FirebaseValue(std::size_t call, const std::string& key) const {
        const auto& parameters = analytics.eventAnalytics->calls.at(call).parameters;
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const auto& parameter) { return parameter.name == key; });
        if (found == parameters.end()) throw std::out_of_range("no parameter " + key);
        return found->value;
    }

    // Declared first, so it is built before the recorders and destroyed after them.
    TestEngine engine;
    RecordingAnalytics analytics;
    LogCapture log;
    Ondara::Storage::LocalDatabase* database = nullptr;
};

}  // namespace Testing
