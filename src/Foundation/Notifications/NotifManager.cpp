#include "Foundation/Notifications/NotifManager.h"

#include <algorithm>

namespace Ondara {

std::vector<NotifManager::NotificationModel> NotifManager::DefaultNotifications() {
    std::vector<NotificationModel> list;
    for (const char* name :
         {"colonywarning", "transportwarning", "researchwarning", "fastforwardwarning", "doubleearningwarning",
          "dailyrewardwarning", "prestigewarning", "gemcollectorwarning", "rateuswarning", "turretnotif",
          "transitionwarning", "silotutorialwarning", "gemtutorialwarning", "gemrewardwarning", "rewardvideo",
          "boosts", "turret"}) {
        list.push_back({name, false, {}});
    }
    return list;
}

void NotifManager::NotificationActivator(const std::string& name, bool active) {
    auto icon = std::find_if(notificationList.begin(), notificationList.end(),
                             [&name](const NotificationModel& model) { return model.name == name; });
    if (icon == notificationList.end()) return;
    icon->activated = active;
    if (icon->notifObj) icon->notifObj->SetActive(active);
    auto shown = std::find(activatedNotifs.begin(), activatedNotifs.end(), name);
    if (active && shown == activatedNotifs.end()) activatedNotifs.push_back(name);
    if (!active && shown != activatedNotifs.end()) activatedNotifs.erase(shown);
}

bool NotifManager::NotifChecker(const std::string& name) const {
    auto icon = std::find_if(notificationList.begin(), notificationList.end(),
                             [&name](const NotificationModel& model) { return model.name == name; });
    return icon != notificationList.end() && icon->activated;
}

}  // namespace Ondara
