/*
 * Passes open and close calls on to the one popup display, and does nothing while no display is
 * set.
 */
#include "Interface/Info/InfoPanelManager.h"

#include <utility>

namespace Ondara {

void InfoPanelManager::OpenInfoPanel(InfoPanelData infoPanelData) {
    if (InfoPanelDisplay* display = infoPanelDisplay.Get()) display->OpenPanel(std::move(infoPanelData));
}

void InfoPanelManager::CloseInfoPanel() {
    if (InfoPanelDisplay* display = infoPanelDisplay.Get()) display->ClosePanel();
}

}  // namespace Ondara
