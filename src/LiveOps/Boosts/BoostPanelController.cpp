/*
 * Turns the boost catalogue and the player's holdings into rows for a recycled list, and scrolls
 * that list to a named boost. After Start, a task waits for BoostManager, registers this object as
 * the list's data source and calls InitializeData, which rebuilds panelData. The list then asks
 * back for the row count, a row's height and its view, and those callbacks read panelData by
 * index. OpenBoostPanelWithScroll looks its target up in the same rows, so it finds nothing until
 * they have been built.
 */
#include "LiveOps/Boosts/BoostPanelController.h"

#include "Engine/Async/Async.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "LiveOps/Boosts/ActiveBoostsPanelController.h"
#include "LiveOps/Boosts/BoostButtons.h"
#include "LiveOps/Boosts/BoostDoubleEarningCellView.h"
#include "LiveOps/Boosts/BoostIconManager.h"
#include "LiveOps/Boosts/BoostInventoryCellView.h"
#include "LiveOps/Boosts/BoostManager.h"

namespace Ondara::Panels::Boost::Controller {

namespace {

using Ondara::Boosts::BoostManager;
using Ondara::Boosts::DOUBLE_EARNING;

bool BoostsReady() { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; }

std::string IconOf(const Ondara::Boosts::Boost& boost) {
    return Ondara::Boosts::BoostIconManager::Instance != nullptr ? Ondara::Boosts::BoostIconManager::Instance->GetBoostIcon(boost)
                                                                : std::string();
}

float HeightOf(const Engine::Behaviour* view) {
    return view != nullptr ? Engine::RectTransform::Of(view->gameObject())->size().y : 0;
}

// Both row types carry a Boost pointer but share no accessor for it here, so the concrete type is
// probed; a row of another type gives null, which callers must test.
const Ondara::Boosts::Boost* BoostOf(const Data::IBoostCellData& row) {
    if (const auto* owned = dynamic_cast<const Data::BoostInventoryCellData*>(&row)) return owned->Boost;
    if (const auto* doubleEarning = dynamic_cast<const Ondara::Boosts::BoostDoubleEarningCellData*>(&row)) {
        return doubleEarning->Boost;
    }
    return nullptr;
}

}  // namespace

void BoostPanelController::Start() { StartWhenBoostsReady().Forget(); }

Engine::Task<void> BoostPanelController::StartWhenBoostsReady() {
    // The token ends the wait when this object is destroyed, so the steps below do not run on a
    // dead controller.
    auto ready = Engine::Async::WaitUntil(BoostsReady, GetCancellationTokenOnDestroy());
    co_await ready;
    // The source is set before the rows are built because InitializeData may reload the list, and
    // a reload asks the data source.
    if (Engine::RecycledList* list = scroller.Get()) list->SetDataSource(this);
    InitializeData();
}

void BoostPanelController::InitializeData() {
    BoostManager* manager = BoostManager::Instance;
    // Leaving before the clear keeps the existing rows when a caller comes too early.
    if (manager == nullptr || !manager->Initialized) return;
    panelData.clear();

    auto doubleEarning = std::make_shared<Ondara::Boosts::BoostDoubleEarningCellData>();
    // Rows keep raw pointers into the manager's boosts, so the catalogue must outlive panelData.
    doubleEarning->Boost = &manager->GetBoostByName(DOUBLE_EARNING);
    doubleEarning->Icon = IconOf(*doubleEarning->Boost);
    panelData.push_back(doubleEarning);

    std::shared_ptr<Data::BoostInventoryCellData> lastOwned;
    for (const auto& [boost, count] : manager->OwnedBoosts) {
        // Double Earning already has its own row, and an entry whose count has dropped to zero
        // would otherwise show as owned.
        if (boost->Name == DOUBLE_EARNING || count <= 0) continue;
        auto row = std::make_shared<Data::BoostInventoryCellData>();
        row->Boost = boost;
        row->AmountOwned = count;
        row->Icon = IconOf(*boost);
        panelData.push_back(row);
        lastOwned = row;
    }
    // The separator closes the owned block, so it goes on the last owned row; with nothing owned
    // there is no such row and no separator.
    if (lastOwned) lastOwned->IsSeparator = true;

    bool first = true;
    for (const auto& boost : manager->Boosts) {
        if (boost->Name == DOUBLE_EARNING) continue;
        auto row = std::make_shared<Data::BoostInventoryCellData>();
        row->Boost = boost.get();
        row->HeaderName = SHOP_HEADER;
        // The flag follows the first row really added rather than index 0, because Double Earning
        // may stand first in the catalogue and is skipped. With four boosts, Double Earning among
        // them, and one other owned, the panel has 1 + 1 + 3 = 5 rows and the header sits on index
        // 2.
        row->IsHeader = first;
        row->Icon = IconOf(*boost);
        panelData.push_back(row);
        first = false;
    }

    if (Engine::RecycledList* list = scroller.Get(); list != nullptr && list->isInitialized()) list->ReloadData();
    if (ActiveBoostsPanelController::Instance != nullptr) ActiveBoostsPanelController::Instance->SetData();
}

int BoostPanelController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(panelData.size()); }

float BoostPanelController::GetCellViewSize(Engine::RecycledList&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(panelData.size())) return 0;
    const auto* row = dynamic_cast<const Data::BoostInventoryCellData*>(panelData[static_cast<std::size_t>(dataIndex)].get());
    // A row that is not an inventory row is measured as the Double Earning cell.
    if (row == nullptr) return HeightOf(doubleEarningCellView.Get());
    const View::BoostInventoryCellView* cell = inventoryCellView.Get();
    if (cell == nullptr) return 0;
    float height = HeightOf(cell->cellTransform.Get());
    // Heights are read from the template's parts. With the sizes given in BoostsSceneBuild, a
    // plain row is 200, the first shop row 200 + 84 - 14 = 270 and the last owned row 200 + 40 =
    // 240.
    if (row->IsHeader) height += HeightOf(cell->header.Get()) - HEADER_OVERLAP;
    if (row->IsSeparator) height += HeightOf(cell->separator.Get());
    return height;
}

Engine::RecycledCellView* BoostPanelController::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(panelData.size())) return nullptr;
    const std::shared_ptr<Data::IBoostCellData>& row = panelData[static_cast<std::size_t>(dataIndex)];
    if (auto* doubleEarning = dynamic_cast<Ondara::Boosts::BoostDoubleEarningCellData*>(row.get())) {
        // The cast relies on the list handing back a cell made from the template it was given, so
        // the template must match the row type.
        auto* view = static_cast<Ondara::Boosts::BoostDoubleEarningCellView*>(list.GetCellView(doubleEarningCellView.Get()));
        if (view == nullptr) return nullptr;
        view->gameObject()->SetName("Boost Double Earning Cell " + std::to_string(dataIndex));
        view->SetData(*doubleEarning);
        return view;
    }
    auto* view = static_cast<View::BoostInventoryCellView*>(list.GetCellView(inventoryCellView.Get()));
    if (view == nullptr) return nullptr;
    view->gameObject()->SetName("Boost Cell " + std::to_string(dataIndex));
    view->SetData(*static_cast<Data::BoostInventoryCellData*>(row.get()));
    return view;
}

// The first match wins. An owned boost appears twice, and its owned row comes before its shop row,
// so the owned one is returned.
int BoostPanelController::GetTargetIdWithBoostName(const std::string& boostName) const {
    for (std::size_t i = 0; i < panelData.size(); ++i) {
        const Ondara::Boosts::Boost* boost = BoostOf(*panelData[i]);
        if (boost != nullptr && boost->Name == boostName) return static_cast<int>(i);
    }
    return -1;
}

void BoostPanelController::OpenBoostPanelWithScroll(const std::string& boostName) {
    const int target = GetTargetIdWithBoostName(boostName);
    // An unknown name stops here, before the tab is switched or the scene opened.
    if (target < 0) return;
    if (BoostButtonsView* pages = BoostButtonsView::Instance) pages->OpenBoost();
    StartCoroutine(ScrollWhenReady(target));
}

Engine::Coroutine BoostPanelController::ScrollWhenReady(int dataIndex) {
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->OpenScene(navigator->GetScene("boosts"), true);
    // A copy of the reference lives in the coroutine's frame, which keeps the lambda's capture
    // valid while the coroutine is suspended.
    const Engine::Ref<Engine::RecycledList> list = scroller;
    // A vanished list also ends the wait; otherwise the coroutine would keep waiting for a list
    // that cannot become ready. The check after the wait tells the two cases apart.
    auto listReady = Engine::WaitUntil([&list] { return list.Get() == nullptr || list.Get()->isInitialized(); });
    co_await listReady;
    if (Engine::RecycledList* shown = list.Get()) {
        shown->JumpToDataIndex(dataIndex, 0, 0, true, Engine::Ease::LINEAR, SCROLL_SECONDS);
    }
}

}  // namespace Ondara::Panels::Boost::Controller
