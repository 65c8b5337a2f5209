/*
 * Hands opened notifications to the app's handler, holding back in waiting those that come before
 * Initialize has set one. After that, Open calls the handler directly.
 */
#include "Services/Push/LocalPushService.h"

#include "Engine/Platform/Log.h"

namespace Services {

void LocalPushService::Initialize(const std::string&, OpenedHandler opened) {
    handler = std::move(opened);
    std::vector<OpenedNotification> early;
    // Emptied before the loop, so a handler that calls Open again cannot change the list being
    // walked.
    early.swap(waiting);
    for (const OpenedNotification& notification : early) {
        if (handler) handler(notification);
    }
}

void LocalPushService::PromptForPushNotifications(std::function<void(bool)> answered) {
    // A phone would ask the player here; the desktop allows them at once.
    Engine::Log::Info("[Push] Notifications allowed");
    if (answered) answered(true);
}

void LocalPushService::Open(OpenedNotification notification) {
    Engine::Log::Info("[Push] Notification opened: " + notification.additionalData.dump());
    if (handler) {
        handler(notification);
    } else {
        waiting.push_back(std::move(notification));
    }
}

}  // namespace Services
