#include "Interface/Hud/MainUIController.h"

namespace Ondara {

void MainUIController::SetAll(bool active) {
    if (panelsCanvas) panelsCanvas->SetActive(active);
    if (hudCanvas) hudCanvas->SetActive(active);
    for (auto& object : otherUIObjects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace Ondara
