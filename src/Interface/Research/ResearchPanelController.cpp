/*
 * Feeds the research rows to a recycled list. InitializeData fills PanelData from the data
 * controller, the list then asks for count, sizes and cells, and GetCellView binds a row to a
 * recycled view. The economy side never touches the list here: it leaves a reload count and a jump
 * index in scroller, which LateUpdate carries out. Basic rows are rebuilt each frame while their
 * tab shows, whereas epic rows change only when InitializeData is called again.
 */
#include "Interface/Research/ResearchPanelController.h"

#include <string>

#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Research/ResearchUtils.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Research/ResearchCellView.h"

namespace Ondara {

BasicResearchPanelController* BasicResearchPanelController::Instance = nullptr;
EpicResearchPanelController* EpicResearchPanelController::Instance = nullptr;

namespace {

// Moves the shared pointers of typed rows into a vector of base pointers; the rows themselves are
// not copied.
template <typename Row>
std::vector<std::shared_ptr<ResearchData>> AsRows(std::vector<std::shared_ptr<Row>> rows) {
    return {std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())};
}

}  // namespace

const ResearchData* ResearchPanelController::Row(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(PanelData.size())) return nullptr;
    return PanelData[static_cast<std::size_t>(dataIndex)].get();
}

int ResearchPanelController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(PanelData.size()); }

float ResearchPanelController::GetCellViewSize(Engine::RecycledList&, int) {
    // Fallback for a controller without sizes of its own: the template's height, or 0 when there
    // is no template.
    const ResearchCellView* shown = cellTemplate.Get();
    return shown != nullptr ? Engine::RectTransform::Of(shown->gameObject())->size().y : 0;
}

Engine::RecycledCellView* ResearchPanelController::GetCellView(Engine::RecycledList& scrollerList, int dataIndex, int) {
    auto* view = static_cast<ResearchCellView*>(scrollerList.GetCellView(cellTemplate.Get()));
    if (view == nullptr) return nullptr;
    view->gameObject()->SetName("Research Cell " + std::to_string(dataIndex));
    // The view receives the shared pointer, not the raw one from Row, so it can share ownership of
    // the row.
    if (Row(dataIndex) != nullptr) view->SetData(dataIndex, PanelData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

void ResearchPanelController::RefreshLanguage() {
    for (std::size_t index = 0; index < PanelData.size(); ++index) {
        const auto& row = PanelData[index];
        if (row == nullptr) continue;
        // The row's real type picks the matching refill; a row of neither type is left as it is.
        if (auto* basic = dynamic_cast<BasicResearchData*>(row.get())) {
            Research::ResearchUtils::RefreshResearchLanguage(row.get());
            Research::ResearchDataController::UpdateBasicResearchData(*basic);
        } else if (auto* epic = dynamic_cast<EpicResearchData*>(row.get())) {
            Research::ResearchUtils::RefreshResearchLanguage(row.get());
            Research::ResearchDataController::UpdateEpicResearchData(*epic);
        } else {
            continue;
        }
        Engine::RecycledList* shown = list.Get();
        // Only rows with a view at this index are bound again; the others get their data through
        // GetCellView when the list asks for them.
        auto* view = shown != nullptr ? dynamic_cast<ResearchCellView*>(shown->GetCellViewAtDataIndex(static_cast<int>(index)))
                                      : nullptr;
        if (view != nullptr) view->SetData(static_cast<int>(index), row);
    }
}

void ResearchPanelController::Start() {
    // Rows come before SetDataSource, because the list takes its count and sizes from PanelData.
    InitializeData();
    // Jumps wait until there is a list to scroll.
    if (Engine::RecycledList* shown = list.Get()) {
        shown->SetDataSource(this);
        scroller.isInitialized = true;
    }
    // Reloads asked for before this point count as done, since the rows were only just built.
    reloadsSeen = scroller.reloadCount;
}

void ResearchPanelController::LateUpdate() {
    Engine::RecycledList* shown = list.Get();
    if (shown == nullptr) return;
    // The economy asks for reloads and jumps through its view of the list.
    if (scroller.reloadCount != reloadsSeen) {
        // Several requests between two frames move the count by more than one but cause a single
        // reload. It runs before the jump, so the jump meets the reloaded list.
        reloadsSeen = scroller.reloadCount;
        shown->ReloadData();
    }
    // A negative index means no jump is wanted. A request made too early stays stored until the
    // list is initialized.
    if (scroller.jumpIndex >= 0 && shown->isInitialized()) {
        shown->JumpToDataIndex(scroller.jumpIndex);
        scroller.jumpIndex = -1;
    }
}

void BasicResearchPanelController::Awake() { Instance = this; }

void BasicResearchPanelController::OnDestroy() {
    // Clears the pointer only if it is still its own, so a controller that took over in Awake
    // keeps its place.
    if (Instance == this) Instance = nullptr;
}

void BasicResearchPanelController::InitializeData() {
    PanelData = AsRows(Research::ResearchDataController::GetBasicResearchPanelLines());
}

void BasicResearchPanelController::Update() {
    const ResearchManager* research = ResearchManager::Instance;
    if (research == nullptr || !research->researchObj || !research->researchObj->activeInHierarchy()) return;
    // Views keep the rows they were bound to (shared), so an older row outlives its list safely.
    InitializeData();
}

float BasicResearchPanelController::GetCellViewSize(Engine::RecycledList&, int dataIndex) {
    const ResearchData* row = Row(dataIndex);
    if (row == nullptr) return CELL_HEIGHT;
    // The extras add up: a row that is both header and separator is 200 + 70 + 45 = 315 high.
    return CELL_HEIGHT + (row->IsHeader ? HEADER_HEIGHT : 0) + (row->IsSeparator ? SEPARATOR_HEIGHT : 0);
}

void EpicResearchPanelController::Awake() { Instance = this; }

void EpicResearchPanelController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EpicResearchPanelController::InitializeData() {
    PanelData = AsRows(Research::ResearchDataController::GetEpicResearchPanelLines());
    IsInitialize = true;
}

float EpicResearchPanelController::GetCellViewSize(Engine::RecycledList&, int dataIndex) {
    const ResearchData* row = Row(dataIndex);
    if (row == nullptr) return CELL_HEIGHT;
    float size = CELL_HEIGHT;
    // A header's height replaces the plain 209 instead of adding to it: 369 for the first row, 279
    // for later ones, or 324 with a separator.
    if (row->IsHeader) size = dataIndex == 0 ? FIRST_HEADER_HEIGHT : HEADER_HEIGHT;
    return size + (row->IsSeparator ? SEPARATOR_HEIGHT : 0);
}

}  // namespace Ondara
