/*
 * Declares a list data source whose callbacks work from one shared vector of rows. The scroller
 * and the two cell templates are wired from outside; InitializeData then fills the rows, and
 * calling it again replaces them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/RecycledList.h"
#include "LiveOps/Boosts/BoostCellData.h"

namespace Ondara::Boosts {
// A forward declaration is enough because the class holds its views through Ref.
class BoostDoubleEarningCellView;
}
namespace Ondara::Panels::Boost::View {
class BoostInventoryCellView;
}

namespace Ondara::Panels::Boost::Controller {

// The boosts tab of the "boosts" panel: the Double Earning row, the owned
// boosts, then the shop of every boost but Double Earning.
class BoostPanelController : public Engine::SceneSingleton<BoostPanelController>, public Engine::RecycledListDataSource {
public:
    static constexpr const char* SHOP_HEADER = "SHOP";
    // Taken off the header's height when a row is measured, so header and cell share 14 units.
    static constexpr float HEADER_OVERLAP = 14;
    static constexpr float SCROLL_SECONDS = 0.33f;

    Engine::Ref<Engine::RecycledList> scroller;
    Engine::Ref<Ondara::Boosts::BoostDoubleEarningCellView> doubleEarningCellView;
    Engine::Ref<View::BoostInventoryCellView> inventoryCellView;
    // A row's position here is the data index the list and the scroll target use; a rebuild can
    // shift it.
    std::vector<std::shared_ptr<Data::IBoostCellData>> panelData;
    bool ShouldReloadDoubleEarning = false;

    void InitializeData();
    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;
    // Gives -1 when no row carries the name.
    int GetTargetIdWithBoostName(const std::string& boostName) const;
    void OpenBoostPanelWithScroll(const std::string& boostName);

protected:
    void Start() override;

private:
    Engine::Task<void> StartWhenBoostsReady();
    Engine::Coroutine ScrollWhenReady(int dataIndex);
};

}  // namespace Ondara::Panels::Boost::Controller

namespace Ondara::Boosts {
using Panels::Boost::Controller::BoostPanelController;
}
