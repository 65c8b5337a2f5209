#include "Interface/Hud/WarningNotif.h"

#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Views/WarningBadges.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Views/DailyRewardsView.h"

namespace Ondara {

void WarningNotif::ColonyWarningNotificationOpen() { WarningBadges::ColonyWarningNotificationOpen(); }
void WarningNotif::TransportWarningNotificationOpen() { WarningBadges::TransportWarningNotificationOpen(); }
void WarningNotif::TurretNotifOpen() { WarningBadges::TurretNotifOpen(); }

void WarningNotif::DailyRewardWarningOpen() {
    const DailyRewardsView* rewards = DailyRewardsView::Instance;
    if (rewards == nullptr || !rewards->CanCollectDailyReward()) return;
    ManagerCalls::Notify("dailyrewardwarning", true);
}

void WarningNotif::DoubleEarningWarningOpen() { ManagerCalls::Notify("doubleearningwarning", true); }
void WarningNotif::GemRewardWarningOpen() { ManagerCalls::Notify("gemrewardwarning", true); }
void WarningNotif::PrestigeWarningOpen() { ManagerCalls::Notify("prestigewarning", true); }
void WarningNotif::SiloTutorialWarningOpen() { ManagerCalls::Notify("silotutorialwarning", true); }
void WarningNotif::TransitionWarningOpen() { ManagerCalls::Notify("transitionwarning", true); }

void WarningNotif::FastForwardWarningOpen() {
    if (ReBootManager::Instance != nullptr) ReBootManager::Instance->SituDecider();
    ManagerCalls::Notify("fastforwardwarning", true);
}

void WarningNotif::ResearchWarningClose() { ManagerCalls::Notify("researchwarning", false); }

}  // namespace Ondara
