#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: which named rail icons are on, in arrival order.
// No slides, no gates, no random offer yet.
class NotifManager : public Engine::SceneSingleton<NotifManager> {
public:
    struct NotificationModel {
        std::string name;
        bool activated = false;
        Engine::Ref<Engine::GameObject> notifObj;  // the rail's icon; shown while activated
    };

    // The icon names the game uses; unknown names are ignored, as on the rail.
    std::vector<NotificationModel> notificationList = DefaultNotifications();
    std::vector<std::string> activatedNotifs;

    void NotificationActivator(const std::string& name, bool active);
    bool NotifChecker(const std::string& name) const;

    static std::vector<NotificationModel> DefaultNotifications();
};

}  // namespace Ondara
