#pragma once

#include "Network/Push/LocalNotification.h"

namespace Ondara {

// One kind of push notification: the key the backend knows it by
// (`identifier`), how it looks (the backend shows it; the scheduler sends
// none of this), the delay last scheduled (`span`), and whether it is
// withdrawn when the player comes back.
struct PushNotificationModel : LocalNotification::LocalNotifModel {
    bool shouldCancelOnResume = false;
};

}  // namespace Ondara
