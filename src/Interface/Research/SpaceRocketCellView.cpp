/*
 * Runs the epic row's own binding or refresh first and hides the info button and background images
 * afterwards, so nothing the base call switches on stays visible.
 */
#include "Interface/Research/SpaceRocketCellView.h"

namespace Ondara {

void SpaceRocketCellView::SetData(int index, std::shared_ptr<ResearchData> data) {
    EpicResearchCellView::SetData(index, std::move(data));
    HideExtras();
}

void SpaceRocketCellView::RefreshCellView() {
    EpicResearchCellView::RefreshCellView();
    HideExtras();
}

void SpaceRocketCellView::HideExtras() {
    if (Engine::GameObject* button = infoButton.Get(); button != nullptr && button->activeSelf()) button->SetActive(false);
    for (auto& image : cellBackgroundItemsToColorize) {
        if (image && image->gameObject()->activeSelf()) image->gameObject()->SetActive(false);
    }
}

}  // namespace Ondara
