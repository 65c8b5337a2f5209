/*
 * Waits until the epic research manager is initialized, then walks the configured names in order
 * and adds a row view for each epic row whose model has that name. Start launches the wait,
 * GetResearch finds the matching rows and InstantiateResearchCell copies the hidden template for
 * each. The copies are bound to the epic list's own data pointers.
 */
#include "Interface/Research/SpaceRocketPanelController.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Research/SpaceRocketCellView.h"

namespace Ondara {

void SpaceRocketPanelController::Start() { BuildWhenEpicResearchIsReady().Forget(); }

Engine::Task<void> SpaceRocketPanelController::BuildWhenEpicResearchIsReady() {
    // The wait carries the destroy token so that it ends with this object instead of polling on.
    auto ready = Engine::Async::WaitUntil(
        [] { return EpicResearchManager::Instance != nullptr && EpicResearchManager::Instance->IsInitialized; },
        GetCancellationTokenOnDestroy());
    co_await ready;
    // Read only after the wait, since the manager may not exist before it.
    epicResearchPanelController = EpicResearchManager::Instance->researchPanelController;
    for (const ResearchList& entry : spaceRocketResearchList) GetResearch(entry.researchName);
}

void SpaceRocketPanelController::GetResearch(const std::string& researchName) {
    const ResearchPanelView* epicList = epicResearchPanelController.Get();
    if (epicList == nullptr) return;
    // A copy: a view made here must not be bound while the list is walked.
    const std::vector<std::shared_ptr<ResearchData>> rows = epicList->PanelData;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Empty rows and rows with another kind of model both come out as null here and are
        // skipped.
        const auto* item = rows[index] != nullptr
                               ? dynamic_cast<const EpicResearchManager::EpicResearchModel*>(rows[index]->ResearchModel.get())
                               : nullptr;
        // The index is the position in the epic list, not in this panel.
        if (item != nullptr && item->eResearchName == researchName) InstantiateResearchCell(static_cast<int>(index), rows[index]);
    }
}

void SpaceRocketPanelController::InstantiateResearchCell(int targetId, const std::shared_ptr<ResearchData>& data) {
    SpaceRocketCellView* shown = rowTemplate.Get();
    Engine::Transform* under = parent.Get();
    if (shown == nullptr || under == nullptr) return;
    Engine::GameObject* copy = Engine::Instantiate(shown->gameObject(), under);
    copy->SetActive(true);
    auto* view = copy->GetComponent<SpaceRocketCellView>();
    view->active = true;
    view->SetData(targetId, data);
    // Rows stack in a layout: each one as tall as its parts (header, content, separator).
    const float height = view->contentHeight + (data != nullptr && data->IsHeader ? ResearchCellView::HEADER_STRIP : 0) +
                         (data != nullptr && data->IsSeparator ? ResearchCellView::SEPARATOR_STRIP : 0);
    auto* rect = Engine::RectTransform::Of(copy);
    // Only the height changes; the width stays as the template has it.
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    SpaceRocketCellViews.emplace_back(view);
}

}  // namespace Ondara
