/*
 * Applies one active flag to both canvases and the listed objects, testing each reference
 * separately so an unset one is skipped.
 */
#include "Interface/Hud/MainUIController.h"

namespace Ondara::UI::Controller {

void MainUIController::SetAll(bool active) {
    if (panelsUi) panelsUi->SetActive(active);
    if (hudUi) hudUi->SetActive(active);
    for (auto& object : otherUiObjects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace Ondara::UI::Controller
