/*
 * Starts the device's push service, registers the signed-in account with it and turns opened
 * notifications into rewards. The service sits in a slot of the engine runtime, not in the scene
 * object, so it is shared by successive instances. Start initializes it and launches the
 * registration, which waits for the session's account. An opened notification takes a separate
 * path through static methods that wait for the game to start.
 */
#include "Network/OneSignalScp.h"

#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Network/NetworkManager.h"
#include "Services/Push/LocalPushService.h"
#include "World/Taps/BuildingClicker.h"

namespace Ondara {

namespace {

struct PushSlot {
    std::shared_ptr<Services::PushService> service;
};

}  // namespace

// Install before Start runs, since Start initializes whichever service is in the slot then.
// Installing null makes the next PushService call create a local one.
void OneSignalScp::UsePushService(std::shared_ptr<Services::PushService> service) {
    Engine::Runtime::Require().GetExtension<PushSlot>().service = std::move(service);
}

std::shared_ptr<Services::PushService> OneSignalScp::PushService() {
    PushSlot& slot = Engine::Runtime::Require().GetExtension<PushSlot>();
    if (!slot.service) slot.service = std::make_shared<Services::LocalPushService>(std::nullopt);
    return slot.service;
}

void OneSignalScp::Start() {
    const std::shared_ptr<Services::PushService> service = PushService();
    // The service outlives the scene; what it reports goes to the live instance.
    service->Initialize(appID, [](const Services::OpenedNotification& opened) { OneSignalHandleNotificationOpened(opened); });
    // The player's answer is ignored; registration goes on either way.
    service->PromptForPushNotifications([](bool) {});
    // Bound to this object's life, so the wait for an account ends with the scene object.
    UpdateID(GetCancellationTokenOnDestroy()).Forget();
}

Engine::Task<void> OneSignalScp::UpdateID(Engine::CancellationToken token) {
    auto signedIn = Engine::Async::WaitUntil(
        [] { return Network::NetworkManager::Instance != nullptr && Network::NetworkManager::Instance->User.has_value(); }, token);
    co_await signedIn;
    const std::shared_ptr<Services::PushService> service = PushService();
    service->SetExternalUserId(Engine::Text::ToInvariantString(Network::NetworkManager::Instance->User->User_id));
    OneSignalId = service->SubscriptionId();
    // Raised last: NetworkManager::UpdateOneSignal can wait for this flag and then read the id at
    // once.
    IsInitialized = true;
}

void OneSignalScp::OneSignalHandleNotificationOpened(const Services::OpenedNotification& result) {
    const auto reward = result.additionalData.find("reward");
    // A notification without a "reward" text, or with an unknown one, just opens the game.
    if (reward == result.additionalData.end() || !reward->is_string()) return;
    std::function<void()> action;
    if (*reward == METEOR_SHOWER) {
        // The target is looked up when the action runs, which may be in a later scene than the one
        // that received the notification.
        action = [] {
            if (BuildingClicker::Instance != nullptr) BuildingClicker::Instance->StartMeteorShower();
        };
    } else if (*reward == SPACE_CAPSULE) {
        action = [] {
            if (NotifManager::Instance != nullptr) NotifManager::Instance->NotifRewardButton();
        };
    } else {
        return;
    }
    // Not tied to this scene: one opened between game scenes waits for the next one.
    HandleNotificationAfterGameStarts(std::move(action)).Forget();
}

// Takes the action by value so that it survives the wait, which has no token and ends when the
// game has started.
Engine::Task<void> OneSignalScp::HandleNotificationAfterGameStarts(std::function<void()> action) {
    auto started = Engine::Async::WaitUntil(
        [] { return GameSiloManager::Instance != nullptr && GameSiloManager::Instance->hasGameStarted; });
    co_await started;
    action();
}

}  // namespace Ondara
