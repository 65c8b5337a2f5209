#pragma once

namespace Ondara {
class GameSceneManager;
}

namespace Ondara::Network {

class CloudSaveManager;
class PromoManager;

// Fills the panels "backup", "backupYES", "backupNO" and "promo" and binds
// their buttons. They move to a canvas of their own above the panels canvas:
// they are shown while the HUD and the panels canvas are hidden.
void BuildOfferPanels(GameSceneManager& navigator, CloudSaveManager& cloudSave, PromoManager& promo);

}  // namespace Ondara::Network
