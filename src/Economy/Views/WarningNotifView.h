#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The HUD's warning badges as the economy raises them; the interface's
// WarningNotif fills it in. Instance is null while there is no HUD.
class WarningNotifView : public Engine::SceneSingleton<WarningNotifView> {
public:
    virtual void ColonyWarningNotificationOpen() = 0;
    virtual void TransportWarningNotificationOpen() = 0;
    virtual void TurretNotifOpen() = 0;
    virtual void TransitionWarningOpen() = 0;
    virtual void SiloTutorialWarningOpen() = 0;
    virtual void PrestigeWarningOpen() = 0;
    virtual void GemRewardWarningOpen() = 0;
    virtual void DailyRewardWarningOpen() = 0;
    virtual void DoubleEarningWarningOpen() = 0;
    virtual void FastForwardWarningOpen() = 0;
};

}  // namespace Ondara
