#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Economy/Views/PushNotificationView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Network/Push/PushNotificationModel.h"

namespace Ondara {

// The push scheduler: asks the backend to push a reminder at a time computed
// from the game (POST "/notifications/me") and withdraws the ones marked to
// go when the player comes back (DELETE "/notifications/me"). It sends
// through an HTTP client of its own with the session's base URL and bearer
// token, nothing before the sign-in, and schedules nothing while the player
// has reminders switched off. Scheduling is best-effort: a failed request is
// reported and not retried.
class PushNotificationManager : public Engine::SceneSingleton<PushNotificationManager, PushNotificationView> {
public:
    static constexpr const char* SOLAR_PANELS_EMPTY = "solar_panels_empty";
    static constexpr const char* COLONIES_ARE_ALMOST_FULL = "colonies_are_almost_full";
    static constexpr const char* DOUBLE_EARNING_END = "double_earning_end";
    static constexpr const char* DOUBLE_EARNING_COOLDOWN = "double_earning_cooldown";
    static constexpr const char* TURRET_READY = "turret_ready";
    static constexpr const char* FAST_FORWARD_READY = "fast_forward_ready";
    static constexpr const char* DAILY_REWARD_READY = "daily_reward_ready";
    static constexpr const char* PATH = "/notifications/me";
    // Seconds per new astronaut when the cloning speed gives no finite figure.
    static constexpr float FALLBACK_SECONDS_PER_ASTRONAUT = 10000;

    std::vector<PushNotificationModel> pushNotificationModels;

    // Requests sent whose answer has not come back yet (a headless run waits for them).
    static int RequestsInFlight();

    // Each sets its model's span from the game and schedules it; they return
    // at once. A kind without a model, or without a span now, sends nothing.
    void SetSolarPanelsEmptyPushNotification();
    void SetColoniesAreAlmostFullNotification();
    void SetDoubleEarningEndedPushNotification();
    void SetTurretReadyPushNotification();
    void SetFastForwardReadyPushNotification(Engine::DateTime utcTime) override;
    void SetDailyRewardReadyNotification() override;

    // Withdraws every model marked shouldCancelOnResume, in list order.
    void CancelScheduledNotifications();

    // The spans of the kinds that depend on the game; none: not due.
    static std::optional<Engine::TimeSpan> SolarPanelsEmptySpan();
    static std::optional<Engine::TimeSpan> ColoniesAreAlmostFullSpan();
    // Whole seconds left of a running boost.
    static std::optional<Engine::TimeSpan> BoostSpan(const std::string& boostName);

protected:
    void OnApplicationFocus(bool focused) override;

private:
    PushNotificationModel* FindModel(const std::string& identifier);
    void Schedule(const std::string& identifier, std::optional<Engine::TimeSpan> span);

    static Engine::Task<void> ScheduleNotification(std::string notificationKey, Engine::TimeSpan timeSpan);
    static Engine::Task<void> ScheduleNotification(std::string notificationKey, Engine::DateTime scheduledTime);
    static Engine::Task<void> CancelNotification(std::string notificationKey);
    static Engine::Task<void> CancelInOrder(std::vector<std::string> notificationKeys);
    // The device's subscription id from the push service; none is logged.
    static std::optional<std::string> ReadSubscriptionId();
    static Engine::Task<void> Send(std::string method, std::string json);
};

}  // namespace Ondara
