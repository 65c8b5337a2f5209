// The cloud-save restore offer, and what it shares with the promo patch: the
// paused panel that waits for the player's answer, and the import that writes
// a whole saved game over the key store and starts again from scene 0.
#include <stdexcept>

#include "Economy/Views/MainUIView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Utils/JsonUtils.h"
#include "Network/Client/ApiException.h"
#include "Network/CloudSave/CloudSaveManager.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

using Engine::CancellationToken;
using Engine::Task;
using Storage::DataParser;
using Storage::LocalData;
using Storage::LocalDatabase;
using Level = Engine::Log::Level;

namespace {

// Serves both as the threshold for "a game scene is up" and as the scene an import reloads; a
// build index of 1 or more counts as in-game.
constexpr int LOADING_SCENE = 0;

bool InGameScene() { return Engine::SceneManager::GetActiveScene().buildIndex > LOADING_SCENE; }

// "100,5" reads as 100.5, as the cloud copy may come from a device that wrote a decimal comma.
std::optional<double> CloudNumber(std::string text) {
    // Every comma becomes a point, so the text must carry no grouping marks: "1,234" would be read
    // as 1.234.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    double value = 0;
    if (!Engine::Text::TryParseInvariantDouble(text, value)) return std::nullopt;
    return value;
}

}  // namespace

// Two sources, because the stored key can be asked only once the store object exists; until then
// the flag of this run decides.
bool NetworkManager::PolicyAccepted() {
    if (LocalDatabase::Instance != nullptr && LocalDatabase::Instance->GetInt(LocalData::Policy) == 1) return true;
    return AnimalCreator::Instance != nullptr && AnimalCreator::Instance->isPolicyDone;
}

// The store comes first, so a caller may use LocalDatabase::Instance directly once this returns.
Task<void> NetworkManager::WaitForStoreAndPolicy(CancellationToken token) {
    auto storage = Engine::Async::WaitUntil(
        [] { return LocalDatabase::Instance != nullptr && LocalDatabase::Instance->IsStorageInitialized(); }, token);
    co_await storage;
    auto policy = Engine::Async::WaitUntil(&NetworkManager::PolicyAccepted, token);
    co_await policy;
}

// Offers the cloud copy only when it is ahead of the device. Each normal way out sets
// IsCloudDataProcessed, which turns later calls into no-ops; a cancellation or a failure other
// than the 404 escapes with the flag still false, so a later run checks again.
Task<void> NetworkManager::CheckCloudSave(CancellationToken token) {
    if (IsCloudDataProcessed) co_return;
    Log("Checking for cloud save...");
    auto ready = WaitForStoreAndPolicy(token);
    co_await ready;
    const std::string local = LocalDatabase::Instance->GetString(LocalData::LifetimeEarnings);

    std::optional<std::string> text;
    bool noCloudSave = false;
    try {
        auto fetch = cloudSaveControllerClient->GetCloudSaveAsync(token);
        text = co_await fetch;
    } catch (const Client::ApiException& error) {
        // The backend's answer for an account that never uploaded: nothing to
        // offer, and the sync loop must still start.
        if (error.StatusCode != 404) throw;
        // Only noted here, so that the cancellation check below still runs before the session is
        // marked as processed.
        noCloudSave = true;
    }
    token.ThrowIfCancellationRequested();
    if (noCloudSave) {
        Log("There is no cloud save for this account.");
        IsCloudDataProcessed = true;
        co_return;
    }

    DataParser::Json cloudSave = DataParser::ParseJson(text.value_or(""));
    const std::string cloud = Utils::JsonUtils::GetStringFromJson(cloudSave, LocalData::LifetimeEarnings.Key);
    if (cloud.empty() || cloud == "0") {
        IsCloudDataProcessed = true;
        co_return;
    }
    // A device with no earnings skips the comparison: whatever the cloud holds, other than empty
    // or "0", is offered.
    if (!local.empty() && local != "0") {
        const std::optional<double> cloudValue = CloudNumber(cloud);
        std::optional<double> localValue;
        try {
            localValue = LocalDatabase::Instance->GetDouble(LocalData::LifetimeEarnings);
        } catch (const std::exception&) {
        }
        // Unreadable earnings decide nothing: no offer, and the session goes on.
        if (!cloudValue || !localValue) {
            // When neither side is readable, the message names the cloud.
            Log(Engine::Text::Concat({"The ", cloudValue ? "local" : "cloud",
                                      " lifetime earnings are not a number; no cloud save is offered."}),
                Level::WARNING);
            IsCloudDataProcessed = true;
            co_return;
        }
        // Only a strictly larger cloud value is offered: cloud "100,5" against local 100 goes on
        // to the panel, while 100 against 100 ends here. The negated form also turns away a NaN on
        // either side.
        if (!(*cloudValue > *localValue)) {
            IsCloudDataProcessed = true;
            co_return;
        }
    }
    IsThereCloudSave = true;
    auto offer = ProcessCloudSave(std::move(cloudSave), token);
    co_await offer;
    // Reached after either answer. A run cancelled while the panel waits throws past this line, so
    // the next run can make the offer again.
    IsCloudDataProcessed = true;
    Log("Cloud save processed.");
}

Task<void> NetworkManager::ProcessCloudSave(DataParser::Json cloudSave, CancellationToken token) {
    // The fill callback holds cloudSave by reference; that works because the object lives in this
    // coroutine's frame, which stays suspended here until the panel task ends.
    auto answered = ShowPausedPanel(
        "backup", [] { return CloudSaveManager::Instance != nullptr; },
        [&cloudSave] { CloudSaveManager::Instance->SetCloudSaveDisplay(cloudSave); },
        [] {
            const CloudSaveManager* offer = CloudSaveManager::Instance;
            return offer != nullptr && (offer->IsCloudSaveAccepted || offer->IsCloudSaveRejected);
        },
        token);
    co_await answered;
    if (CloudSaveManager::Instance->IsCloudSaveAccepted) {
        WriteOverStoreAndReload(cloudSave, Utils::JsonUtils::GetStringFromJson(cloudSave, LocalData::Language.Key));
        co_return;
    }
    // The device's game wins: it replaces the cloud copy at once.
    UploadDeviceSave(token).Forget();
    // Undoes what ShowPausedPanel left behind, the open panel and the hidden HUD. The accepted
    // branch needs none of this, as the import closes the scenes itself and reloads.
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(false);
    if (MainUIView::Instance != nullptr) MainUIView::Instance->ActivateUI();
}

// Started without being awaited, so a failure has to be logged here or nobody would see it.
// Passing false skips the key-store copy that UpdateDatabase can make first.
Task<void> NetworkManager::UploadDeviceSave(CancellationToken token) {
    auto upload = AttemptLogged(UpdateDatabase(false, token), "Couldn't upload the device's save!", token);
    co_await upload;
}

// Returns with the panel still open and the HUD still hidden; only the time scale is restored, and
// the caller cleans up the rest.
Task<void> NetworkManager::ShowPausedPanel(std::string panel, std::function<bool()> ready, std::function<void()> fill,
                                           std::function<bool()> answered, CancellationToken token) {
    // The order of the tests matters: ready is asked only once a game scene is active and its
    // manager exists.
    auto scene = Engine::Async::WaitUntil([ready] { return InGameScene() && GameSceneManager::Instance != nullptr && ready(); },
                                          token);
    co_await scene;
    auto policy = Engine::Async::WaitUntil(&NetworkManager::PolicyAccepted, token);
    co_await policy;
    if (MainUIView::Instance != nullptr) MainUIView::Instance->DisableUI();
    // Filled before it is opened, so the panel never appears without its data.
    fill();
    GameSceneManager& navigator = *GameSceneManager::Instance;
    navigator.OpenScene(navigator.GetScene(panel), true);
    Engine::Time::SetTimeScale(0);
    try {
        auto answer = Engine::Async::WaitUntil(std::move(answered), token);
        co_await answer;
    } catch (const Engine::OperationCanceledException&) {
        // A stopped run must not leave the game frozen.
        Engine::Time::SetTimeScale(1);
        throw;
    }
    Engine::Time::SetTimeScale(1);
}

void NetworkManager::WriteOverStoreAndReload(const DataParser::Json& data, const std::string& language) {
    LocalDatabase& store = *LocalDatabase::Instance;
    // Off until the reload has begun: no live value of the old game may land
    // on the imported save.
    store.DisableSaving = true;
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(false);
    DataParser::LoadJsonToStore(data);
    if (!Engine::Text::TrimWhiteSpace(language).empty() && Localization::LocalizationManager::Instance != nullptr) {
        Localization::LocalizationManager::Instance->ChangeLanguage(language);
    }
    // Read before LoadScene, so the wait notices the reload even if it is counted at once: with 3
    // loads before, saving resumes when the count leaves 3. Read afterwards, it could already be 4
    // and the wait would miss this reload.
    const int loadsBefore = sceneLoads;
    Engine::SceneManager::LoadScene(LOADING_SCENE);
    ResumeSavingAfterReload(loadsBefore).Forget();
}

Task<void> NetworkManager::ResumeSavingAfterReload(int loadsBefore) {
    // Bound to this object's lifetime and not to the start-up run's token: the reload itself
    // cancels that run, which would end the wait early and leave saving switched off.
    auto reloaded = Engine::Async::WaitUntil([this, loadsBefore] { return sceneLoads != loadsBefore; },
                                             GetCancellationTokenOnDestroy());
    co_await reloaded;
    if (LocalDatabase::Instance != nullptr) LocalDatabase::Instance->DisableSaving = false;
}

}  // namespace Ondara::Network
