/*
 * Keeps the HUD icon of the double earning boost in step with the boost manager. Start launches
 * two tasks: FindBoost stores the boost's address once the manager is ready, and Refresh loops,
 * showing or hiding the content and writing the time left. The stored address is what links the
 * two.
 */
#include "LiveOps/Boosts/DoubleEarningBoostIconDisplay.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostTexts.h"

namespace Ondara::UI::Display {

namespace {

using Ondara::Boosts::BoostManager;

bool BoostsReady() { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; }

}  // namespace

void DoubleEarningBoostIconDisplay::Start() {
    FindBoost().Forget();
    Refresh().Forget();
}

Engine::Task<void> DoubleEarningBoostIconDisplay::FindBoost() {
    auto ready = Engine::Async::WaitUntil(BoostsReady, GetCancellationTokenOnDestroy());
    co_await ready;
    doubleEarningBoost = &BoostManager::Instance->GetBoostByName(Ondara::Boosts::DOUBLE_EARNING);
}

Engine::Task<void> DoubleEarningBoostIconDisplay::Refresh() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (true) {
        auto ready = Engine::Async::WaitUntil(BoostsReady, token);
        co_await ready;
        if (!gameObject()->activeInHierarchy()) {
            // A hidden icon waits here instead of ticking; the continue then tests the manager
            // again before it is used.
            auto shown = Engine::Async::WaitUntil([this] { return gameObject()->activeInHierarchy(); }, token);
            co_await shown;
            continue;
        }
        const BoostManager* manager = BoostManager::Instance;
        // Neither task waits for the other, so the pointer can still be null here; the content
        // then stays hidden until a later pass.
        const bool running = doubleEarningBoost != nullptr && manager->IsActive(*doubleEarningBoost);
        if (Engine::GameObject* shown = content.Get()) shown->SetActive(running);
        if (running) {
            if (Engine::UIText* text = timeText.Get()) {
                text->text = Ondara::Boosts::BoostTexts::Countdown(manager->GetRemainingBoostTime(*doubleEarningBoost));
            }
        }
        auto second = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
        co_await second;
    }
}

}  // namespace Ondara::UI::Display
