#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

// A notification the player opened: the additional data it was sent with.
struct OpenedNotification {
    nlohmann::json additionalData = nlohmann::json::object();
};

// The push service: it delivers the notifications the backend schedules,
// knows the device by its subscription id and reports opened notifications.
class PushService {
public:
    using OpenedHandler = std::function<void(const OpenedNotification&)>;

    virtual ~PushService() = default;
    // Starts the service; the handler hears of every notification opened,
    // also of the one that started the app.
    virtual void Initialize(const std::string& appId, OpenedHandler opened) = 0;
    // Asks the player to allow notifications; the handler hears the answer.
    virtual void PromptForPushNotifications(std::function<void(bool)> answered) = 0;
    virtual void SetExternalUserId(const std::string& userId) = 0;
    // The device's subscription id; none while the device has no subscription.
    virtual std::optional<std::string> SubscriptionId() const = 0;
};

}  // namespace Services
