#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: each badge operation raises or withdraws its rail item.
// The HUD's warning badges: each operation raises or withdraws one item of the
// notification rail, which applies its own gates.
class WarningNotif : public Engine::Behaviour {
public:
    static void ColonyWarningNotificationOpen();
    static void TransportWarningNotificationOpen();
    static void TurretNotifOpen();
    // Only while a daily reward can be collected.
    static void DailyRewardWarningOpen();
    static void DoubleEarningWarningOpen();
    static void GemRewardWarningOpen();
    static void PrestigeWarningOpen();
    static void SiloTutorialWarningOpen();
    static void TransitionWarningOpen();
    // Refreshes the fast-forward panel first.
    static void FastForwardWarningOpen();
    static void ResearchWarningClose();
};

}  // namespace Ondara
