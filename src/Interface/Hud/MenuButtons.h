#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The bottom-menu and info buttons' handlers. A toggle closes every open
// panel when its panel is open, else opens it (which closes the others).
class MenuButtons : public Engine::Behaviour {
public:
    void ToggleUFOMarketPanel();
    void ToggleResearchPanel();
    void ResearchSceneOpen();
    void ToggleBoostPanel();
    void BoostSceneOpen();
    void ToggleTurretPanel();
    void TurretSceneOpen();
    void ToggleLeaderboardPanel();
    void LeaderboardSceneOpen();
    void ToggleSettingsPanel();
    void ButtonDownPhase();
    void ButtonUpPhase();
    void CloseAllScene();
    void ColonyValueOpen();
    void ColonyValueClose();
    void MineralValueClose() {}
    void MaxShippingOpen();
    void MaxShippingClose();
    void FleetSizeOpen();
    void FleetSizeClose();
    void AstroMultiOpen();
    void AstroMultiClose();
    void ComingSoonOpen();
    void ComingSoonClose();
    void CountdownOpen();
    void CountdownClose();
    void CloseSpaceJetInfo() {}
};

// The dark overlay behind open panels: a tap closes the closable ones once
// the tutorial's locked phase is over.
class OverlayCloser : public Engine::Behaviour {
public:
    void ClosePanels();
};

// Hooks of the bottom menu's button animations; none animates yet.
class MenuButtonAnims : public Engine::SceneSingleton<MenuButtonAnims> {
public:
    void BoostAnimOpen() {}
    void BoostAnimClose() {}
    void ResearchAnimOpen() {}
    void ResearchAnimClose() {}
    void AchAnimOpen() {}
    void AchAnimClose() {}
};

}  // namespace Ondara
