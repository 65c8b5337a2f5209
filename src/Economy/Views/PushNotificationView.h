#pragma once

#include "Engine/Core/SingletonView.h"
#include "Engine/Time/DateTime.h"

namespace Ondara {

// The push notifications the economy and the daily rewards schedule (Network's PushNotificationManager).
class PushNotificationView : public Engine::SingletonView<PushNotificationView> {
public:
    // Announces the end of the fast-forward cooldown at utcTime.
    virtual void SetFastForwardReadyPushNotification(Engine::DateTime utcTime) = 0;
    // Announces, one day from now, that the next daily reward waits.
    virtual void SetDailyRewardReadyNotification() {}
};

}  // namespace Ondara
