#include "Interface/Galaxy/GalaxyPanelController.h"

#include "Foundation/ManagerCalls.h"

namespace Ondara {

void GalaxyPanelController::CloseGalaxyPanel() {
    if (galaxyUI) galaxyUI->SetActive(false);
    ManagerCalls::PlaySound("sceneback1");
}

void GalaxyPanelController::ClosePopup() {
    if (popup) popup->SetActive(false);
}

}  // namespace Ondara
