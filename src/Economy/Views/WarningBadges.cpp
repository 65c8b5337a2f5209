/*
 * Each function switches one named notification on through the manager calls; none of them
 * switches it off again.
 */
#include "Economy/Views/WarningBadges.h"

#include "Foundation/ManagerCalls.h"

namespace Ondara::WarningBadges {

void ColonyWarningNotificationOpen() { ManagerCalls::Notify("colonywarning", true); }
void TransportWarningNotificationOpen() { ManagerCalls::Notify("transportwarning", true); }
void TurretNotifOpen() { ManagerCalls::Notify("turretnotif", true); }

}  // namespace Ondara::WarningBadges
