/*
 * Turns named warnings on or off through SeamCalls::Notify: the string picks the warning and the
 * flag its state. The open methods pass true and ResearchWarningClose passes false. Two of them do
 * more: the daily reward one may send nothing, and the fast-forward one calls the reboot manager
 * first.
 */
#include "Interface/WarningNotif.h"

#include "Economy/Seams/ReBootManager.h"
#include "Economy/Seams/SeamCalls.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Ondara {

void WarningNotif::ColonyWarningNotificationOpen() { SeamCalls::Notify("colonywarning", true); }
void WarningNotif::TransportWarningNotificationOpen() { SeamCalls::Notify("transportwarning", true); }
void WarningNotif::TurretNotifOpen() { SeamCalls::Notify("turretnotif", true); }

void WarningNotif::DailyRewardWarningOpen() {
    const DailyRewardsManager* rewards = DailyRewardsManager::Instance;
    // A missing manager counts as no reward waiting, and nothing is sent.
    if (rewards == nullptr || !rewards->CanCollectDailyReward()) return;
    SeamCalls::Notify("dailyrewardwarning", true);
}

void WarningNotif::DoubleEarningWarningOpen() { SeamCalls::Notify("doubleearningwarning", true); }
void WarningNotif::GemRewardWarningOpen() { SeamCalls::Notify("gemrewardwarning", true); }
void WarningNotif::PrestigeWarningOpen() { SeamCalls::Notify("prestigewarning", true); }
void WarningNotif::SiloTutorialWarningOpen() { SeamCalls::Notify("silotutorialwarning", true); }
void WarningNotif::TransitionWarningOpen() { SeamCalls::Notify("transitionwarning", true); }

void WarningNotif::FastForwardWarningOpen() {
    // Runs ahead of the notice; without the manager the notice is still sent.
    if (ReBootManager::Instance != nullptr) ReBootManager::Instance->SituDecider();
    SeamCalls::Notify("fastforwardwarning", true);
}

void WarningNotif::ResearchWarningClose() { SeamCalls::Notify("researchwarning", false); }

}  // namespace Ondara
