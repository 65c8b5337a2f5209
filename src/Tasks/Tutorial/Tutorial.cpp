/*
 * Waits until the task and boost managers are ready, then reports the step and applies its order
 * number to the wallet's item spawning and the tutorial's HUD helpers.
 */
#include "Tasks/Tutorial/Tutorial.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"

namespace Ondara::Tasks::Tutorial {

namespace {

// Items above astronauts' heads come at the tutorial's own rate until the free phase.
constexpr int LAST_STEP_WITH_OWN_ITEM_RATE = 8;

}  // namespace

Engine::Task<void> Tutorial::ExecuteTutorial() {
    // Polled until the manager exists and reports ready, so a step may be started before either is
    // true.
    auto tasks = Engine::Async::WaitUntil([] {
        return Triggers::TasksManager::Instance != nullptr && Triggers::TasksManager::Instance->TasksInitialized();
    });
    co_await tasks;
    auto boosts = Engine::Async::WaitUntil([] { return Boosts::BoostManager::Instance != nullptr && Boosts::BoostManager::Instance->Initialized; });
    co_await boosts;
    Analytics::AnalyticsManager::TutorialProgressionEvent.Fire(Order());
    // Written at each step's start, so the same line also clears the override: order 8 sets it to
    // true, order 9 to false.
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->overrideItemSpawnChance = Order() <= LAST_STEP_WITH_OWN_ITEM_RATE;
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        utils->HideItems(Order());
        utils->DisableAchievementButton(Order());
        utils->ShowTutorialTask();
    }
}

}  // namespace Ondara::Tasks::Tutorial
