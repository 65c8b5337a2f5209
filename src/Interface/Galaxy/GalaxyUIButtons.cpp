/*
 * Switches between the main interface and the galaxy map; each side is checked separately, so one
 * still responds when the other does not exist.
 */
#include "Interface/Galaxy/GalaxyUIButtons.h"

#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Hud/MainUIController.h"

namespace Ondara::GalaxyUIButtons {

void OpenGalaxyUI() {
    if (MainUIController::Instance != nullptr) MainUIController::Instance->DisableUI();
    if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->OpenGalaxyPanel();
}

void CloseGalaxyUI() {
    if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
    if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->CloseGalaxyPanel();
}

}  // namespace Ondara::GalaxyUIButtons
