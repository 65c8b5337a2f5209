#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/SceneSingleton.h"
#include "Services/Push/PushService.h"

namespace Ondara {

// The push service's start-up: it starts the service, tells it the
// account's user id once the session has signed in, keeps the device's
// subscription id, and turns an opened notification into its reward in the
// game once the game has started.
class OneSignalScp : public Engine::SceneSingleton<OneSignalScp> {
public:
    static constexpr const char* METEOR_SHOWER = "meteor_shower";
    static constexpr const char* SPACE_CAPSULE = "space_capsule";

    // The app's id with the push service, a build setting.
    std::string appID;
    // Set once the account's user id is registered with the service.
    bool IsInitialized = false;
    std::optional<std::string> OneSignalId;

    // The push service of this device (a local one unless installed).
    static void UsePushService(std::shared_ptr<Services::PushService> service);
    static std::shared_ptr<Services::PushService> PushService();

    // The service's callback for a notification the player opened; it may
    // come while no game scene is there.
    static void OneSignalHandleNotificationOpened(const Services::OpenedNotification& result);

protected:
    void Start() override;

private:
    Engine::Task<void> UpdateID(Engine::CancellationToken token);
    static Engine::Task<void> HandleNotificationAfterGameStarts(std::function<void()> action);
};

}  // namespace Ondara
