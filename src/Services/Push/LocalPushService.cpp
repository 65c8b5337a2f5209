#include "Services/Push/LocalPushService.h"

namespace Services {

void LocalPushService::Initialize(const std::string&, OpenedHandler opened) {
    handler = std::move(opened);
    std::vector<OpenedNotification> early;
    early.swap(waiting);
    for (const OpenedNotification& notification : early) {
        if (handler) handler(notification);
    }
}

void LocalPushService::PromptForPushNotifications(std::function<void(bool)> answered) {
    if (answered) answered(true);
}

void LocalPushService::Open(OpenedNotification notification) {
    if (handler) {
        handler(notification);
    } else {
        waiting.push_back(std::move(notification));
    }
}

}  // namespace Services
