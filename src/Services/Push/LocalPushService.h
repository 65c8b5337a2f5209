#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/Push/PushService.h"

namespace Services {

// The push service of a device without one: its subscription id is given,
// notifications come from the command line (the app opened from one), and
// the permission is granted at once.
class LocalPushService : public PushService {
public:
    explicit LocalPushService(std::optional<std::string> subscriptionId) : subscriptionId(std::move(subscriptionId)) {}

    void Initialize(const std::string& appId, OpenedHandler opened) override;
    void PromptForPushNotifications(std::function<void(bool)> answered) override;
    void SetExternalUserId(const std::string& userId) override { externalUserId = userId; }
    std::optional<std::string> SubscriptionId() const override { return subscriptionId; }

    // The player opens a notification; one opened before the service starts
    // is handed over when it does, as the app started by it would hear it.
    void Open(OpenedNotification notification);

    std::string externalUserId;

private:
    std::optional<std::string> subscriptionId;
    OpenedHandler handler;
    std::vector<OpenedNotification> waiting;
};

}  // namespace Services
