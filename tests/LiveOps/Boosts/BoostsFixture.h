#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Engine/Text/DateText.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

namespace Testing {

// The game scene's economy with the boosts, started, the catalogue read.
class BoostsTest : public EconomyTest {
protected:
    using Boost = Ondara::Boosts::Boost;
    using BoostManager = Ondara::Boosts::BoostManager;

    void StartBoosts() {
        BuildAndStart();
        ASSERT_TRUE(engine.RunUntil([] { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; }, 6));
        manager = BoostManager::Instance;
        ClearRecords();
    }

    Boost& Named(const std::string& name) const { return manager->GetBoostByName(name); }

    // The inventory entry of a boost: none, or its count (0 once the last is used).
    std::optional<int> Owned(const std::string& name) const {
        for (const auto& [boost, count] : manager->OwnedBoosts) {
            if (boost->Name == name) return count;
        }
        return std::nullopt;
    }

    double Left(const std::string& name) const { return manager->GetRemainingBoostTime(Named(name)).TotalSeconds(); }

    // Game time in half-second frames, both clocks.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 2 + 0.5); ++i) engine.Step(0.5);
    }

    std::string StoredDate(const std::string& name) { return database->GetString(Named(name).ActivationDateKey); }

    static Ondara::Storage::StoredKey DateKey(const std::string& name) {
        return {"boost_" + name + "_activation_date", true, Ondara::Storage::StoredKeyType::STRING};
    }
    static Ondara::Storage::StoredKey CountKey(const std::string& name) {
        return {"boost_" + name + "_count", true, Ondara::Storage::StoredKeyType::INT};
    }

    // A stored activation date that makes the boost end `secondsLeft` from the test clock's now.
    void StoreRunning(const std::string& name, float duration, double secondsLeft) {
        const Engine::DateTime start = engine.clock().UtcNow() - Engine::TimeSpan::FromSeconds(duration - secondsLeft);
        database->Set(DateKey(name), Engine::Text::FormatInvariantDate(start));
    }

    // The int parameter `key` of each event named `name`, in order.
    std::vector<std::int64_t> EventInts(const std::string& name, const std::string& key) const {
        std::vector<std::int64_t> values;
        for (const auto& call : analytics.eventAnalytics->calls) {
            if (call.name != name) continue;
            for (const auto& parameter : call.parameters) {
                if (parameter.name == key) values.push_back(std::get<std::int64_t>(parameter.value));
            }
        }
        return values;
    }

    BoostManager* manager = nullptr;
};

}  // namespace Testing
