#include "Foundation/Localization/LocalizationUIManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/UI/UIText.h"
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
        if (refresh) refresh();
    }
}

void LocalizationUIManager::BindShownTexts() {
    auto& settings = Engine::Localization::LocalizationSettings::Current();
    for (Engine::UIText* text : SceneComponents<Engine::UIText>(true)) {
        Engine::GameObject* object = text->gameObject();
        if (text->text.empty() || object->GetComponent<LocalizationComponent>() != nullptr) continue;
        if (const auto key = settings.KeyForText(text->text)) {
            object->AddComponent<LocalizationComponent>(*key, text->text);
        }
    }
}

Engine::Task<void> LocalizationUIManager::Refresh(Engine::CancellationToken token) {
    if (popupOwnersReady) {
        auto owners = Engine::Async::WaitUntil(popupOwnersReady, token);
        co_await owners;
    }
    BindShownTexts();
    for (LocalizationComponent* component : SceneComponents<LocalizationComponent>(false)) component->Refresh();
    for (LocalizationItemDisplay* row : SceneComponents<LocalizationItemDisplay>(false)) row->Refresh();
    RefreshLanguageOnPopups();
    if (shopReady) {
        auto shop = Engine::Async::WaitUntil(shopReady, token);
        co_await shop;
    }
    if (updatePriceTexts) updatePriceTexts();
    ++completed;
}

}  // namespace Ondara::Localization
