/*
 * Awake starts a coroutine that waits for the package, applies the stored language and only then
 * lets GetText look keys up. Start subscribes to locale changes; that event and ChangeLanguage
 * both lead to a refresh through the UI manager. As the UI manager may be absent, these paths
 * either skip the refresh or, after initialisation in the game scene, wait for it.
 */
#include "Foundation/Localization/LocalizationManager.h"

#include <exception>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Localization/LocalizationUIManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Localization {

using Engine::Localization::LocalizationSettings;

namespace {

// A non-null Instance is not enough: its object may already be marked for destruction.
bool UIManagerLive() {
    return LocalizationUIManager::Instance != nullptr && !LocalizationUIManager::Instance->gameObject()->IsDestroyPending();
}

}  // namespace

void LocalizationManager::Awake() { InitializeLocalization(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> LocalizationManager::InitializeLocalization(Engine::CancellationToken token) {
    // One flag stops a call after a finished run, the other a call made while an earlier run still
    // waits.
    if (initialized || initializing) co_return;
    initializing = true;
    LocalizationSettings& settings = LocalizationSettings::Current();
    const auto operation = settings.InitializationOperation();
    auto ready = Engine::Async::WaitUntil([operation] { return operation->IsDone(); }, token);
    co_await ready;

    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store != nullptr && store->HasData(Storage::LocalData::Language)) {
        const std::string stored = store->GetString(Storage::LocalData::Language);
        // An unknown code leaves the package's own choice (it logs the refusal).
        settings.SetSelectedLocale(settings.GetLocale(stored));
    }
    // Set only after the stored locale is selected, so GetText does not answer in a language that
    // is about to be replaced.
    initialized = true;
    initializing = false;
    // The game scene may have come up before texts could be read, so it gets one refresh now.
    if (SceneHelper::IsGameScene()) {
        auto refresh = RefreshOnceTheGameSceneIsUp(token);
        co_await refresh;
    }
}

Engine::Task<void> LocalizationManager::RefreshOnceTheGameSceneIsUp(Engine::CancellationToken token) {
    auto up = Engine::Async::WaitUntil(UIManagerLive, token);
    co_await up;
    LocalizationUIManager::Instance->RefreshUILocalization();
}

void LocalizationManager::Start() {
    localeListener = LocalizationSettings::Current().SelectedLocaleChanged.Subscribe(
        [this](const Engine::Localization::Locale&) { InitializeAndRefresh(); });
}

// The listener captures `this`, so the subscription must end before the object does.
void LocalizationManager::OnDestroy() { localeListener.Reset(); }

void LocalizationManager::InitializeAndRefresh() {
    if (UIManagerLive()) LocalizationUIManager::Instance->RefreshUILocalization();
}

void LocalizationManager::ChangeLanguage(const std::string& language) {
    LocalizationSettings& settings = LocalizationSettings::Current();
    settings.SetSelectedLocale(settings.GetLocale(language));
    if (Storage::LocalDatabase* store = Storage::LocalDatabase::Instance) store->Set(Storage::LocalData::Language, language);
    // Refreshes even when the selection raised no change event.
    InitializeAndRefresh();
}

std::string LocalizationManager::CurrentLanguage() const {
    const auto* locale = LocalizationSettings::Current().SelectedLocale();
    return locale != nullptr ? locale->code : std::string();
}

std::string LocalizationManager::GetText(const std::string& key) const {
    if (!initialized) {
        Engine::Log::Warning(NOT_INITIALIZED);
        return "";
    }
    try {
        return LocalizationSettings::Current().GetLocalizedString(key);
    } catch (const std::exception& error) {
        Engine::Log::Error("An error occured while localizing \"" + key + "\"! Error: " + error.what());
        return "";
    }
}

}  // namespace Ondara::Localization
