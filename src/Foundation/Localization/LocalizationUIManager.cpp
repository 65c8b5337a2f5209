/*
 * Runs a language refresh as a coroutine with fixed stages: scene texts and rows first, then the
 * popup callbacks, and the shop's prices last. Optional waits stand before the first and the last
 * stage. Each request starts its own run, so runs can overlap.
 */
#include "Foundation/Localization/LocalizationUIManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/Display/LocalizationItemDisplay.h"

namespace Ondara::Localization {

using Display::LocalizationComponent;
using Display::LocalizationItemDisplay;

namespace {

template <typename T>
std::vector<T*> SceneComponents(bool includeInactive) {
    std::vector<T*> found;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) return found;
    for (Engine::GameObject* root : runtime->objects().RootObjects()) {
        for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    }
    return found;
}

}  // namespace

void LocalizationUIManager::RefreshUILocalization() { Refresh(GetCancellationTokenOnDestroy()).Forget(); }

void LocalizationUIManager::RefreshLanguageOnPopups() {
    for (const auto& refresh : popupRefreshers) {
        // Calling an empty std::function would throw, so unfilled entries are passed over.
        if (refresh) refresh();
    }
}

Engine::Task<void> LocalizationUIManager::Refresh(Engine::CancellationToken token) {
    if (popupOwnersReady) {
        auto owners = Engine::Async::WaitUntil(popupOwnersReady, token);
        co_await owners;
    }
    // Collected after the wait, not before it, so the pointers are used at once; inactive objects
    // are left out.
    for (LocalizationComponent* component : SceneComponents<LocalizationComponent>(false)) component->Refresh();
    for (LocalizationItemDisplay* row : SceneComponents<LocalizationItemDisplay>(false)) row->Refresh();
    RefreshLanguageOnPopups();
    // Waiting for the shop this late lets it hold back only the prices.
    if (shopReady) {
        auto shop = Engine::Async::WaitUntil(shopReady, token);
        co_await shop;
    }
    if (updatePriceTexts) updatePriceTexts();
    ++completed;
}

}  // namespace Ondara::Localization
