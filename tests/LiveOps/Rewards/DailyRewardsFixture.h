/*
 * Starts the game scene with a chosen reward calendar and clock for the daily reward tests. A test
 * sets the clock, calls Start, then moves the clock between collections and reads the wallet and
 * the calendar. Calendar and Wallet dereference scene instances, so they are usable only after
 * Start.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/Wallet/AnimalCreator.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Rewards/DailyRewardSerializer.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "Sdl/GameSceneSetup.h"
#include "support/TestEngine.h"

namespace Testing {

// The game scene headless, over a fresh key store, with the calendar given
// (or the built-in one) and the device clock at a chosen local time.
class DailyRewardsTest : public ::testing::Test {
protected:
    using DailyRewardsManager = Ondara::Shop::DailyRewards::DailyRewardsManager;
    using DailyReward = Ondara::Shop::DailyRewards::Data::DailyReward;
    using Type = Ondara::Shop::DailyRewards::Enum::DailyRewardType;

    // Stays within one month, so a test names only day and time: At(19, 10) is the 19th at
    // 10:00:00.
    static Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return Engine::DateTime(2026, 12, day, hour, minute, second, Engine::DateTimeKind::UTC);
    }

    // The calendar from these entries; none: the built-in document.
    void Start(std::vector<DailyReward> rewards = {}) {
        if (!rewards.empty()) {
            auto document = std::make_shared<Ondara::Shop::DailyRewards::Data::DailyRewardsYaml>();
            document->DailyRewards = std::move(rewards);
            // Has to happen before the scene is built, because the calendar is loaded while the
            // scene starts. An empty list skips this and leaves the built-in document in use.
            Ondara::Shop::DailyRewards::Serialization::DailyRewardSerializer::SetCachedData(document);
        }
        ASSERT_TRUE(BuildGameSceneWithTexts(engine));
        ASSERT_TRUE(engine.RunUntil(
            [] {
                auto* boosts = Ondara::Boosts::BoostManager::Instance;
                return boosts != nullptr && boosts->Initialized && DailyRewardsManager::Instance != nullptr &&
                       DailyRewardsManager::Instance->IsInitialized;
            },
            10));
        // Lets the scene run on after initialization before the test takes its first readings.
        engine.RunFor(1.5);
    }

    void SetClock(Engine::DateTime local) { engine.clock().SetUtcNow(local); }
    DailyRewardsManager& Calendar() { return *DailyRewardsManager::Instance; }
    Ondara::AnimalCreator& Wallet() { return *Ondara::AnimalCreator::Instance; }

    TestEngine engine;
};

}  // namespace Testing
