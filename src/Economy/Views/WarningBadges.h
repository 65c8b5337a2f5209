#pragma once

namespace Ondara::WarningBadges {

// The HUD's warning badges that the economy switches on. Each is one item of
// the notification rail, which applies its own gates, so they live here, below
// the HUD's WarningNotif, which offers them too.
void ColonyWarningNotificationOpen();
void TransportWarningNotificationOpen();
void TurretNotifOpen();

}  // namespace Ondara::WarningBadges
