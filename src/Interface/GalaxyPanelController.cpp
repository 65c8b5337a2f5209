/*
 * Hides two overlays by deactivating their objects when those are set; closing the galaxy panel
 * also plays a sound.
 */
#include "Interface/GalaxyPanelController.h"

#include "Economy/Seams/SeamCalls.h"

namespace Ondara {

void GalaxyPanelController::CloseGalaxyPanel() {
    if (galaxyUI) galaxyUI->SetActive(false);
    SeamCalls::PlaySound("sceneback1");
}

void GalaxyPanelController::ClosePopup() {
    if (popup) popup->SetActive(false);
}

}  // namespace Ondara
