#pragma once

#include <memory>
#include <vector>

#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Views/ShippingPanelView.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/RecycledList.h"

namespace Ondara {

class ShippingCellView;

enum class VehicleState { BOUGHT = 0, NOT_BOUGHT = 1, LOCKED = 2 };
enum class ShippingPanelType { VIEW = 0, BUY = 1 };

// One row of a shipping page: a spot and its model (view page) or a model
// offered for the chosen spot (buy page).
struct ShippingCellData {
    std::shared_ptr<ShippingManager::CarModel> VehicleModel;  // none: an empty spot
    VehicleState State = VehicleState::NOT_BOUGHT;
    ShippingPanelType CellType = ShippingPanelType::VIEW;
};

// One of the two shipping pages (the spots, or the models for one spot): its
// rows, shown through a recycled list. The page's instance is set once the
// fleet has finished starting.
class ShippingPanelController : public ShippingPanelView, public Engine::RecycledListDataSource {
public:
    explicit ShippingPanelController(ShippingPanelType type = ShippingPanelType::VIEW) : panelType(type) {}

    Engine::Ref<Engine::RecycledList> list;
    Engine::Ref<ShippingCellView> shippingCellView;  // the row template
    ShippingPanelType panelType = ShippingPanelType::VIEW;
    std::vector<ShippingCellData> panelData;

    // The two pages' controllers, null until each has started.
    static ShippingPanelController* ViewPanel();
    static ShippingPanelController* BuyPanel();

    // One row per spot in spot order: its model, this page's type, and
    // NOT_BOUGHT while the spot's stored level reads less than 1.
    void UpdateViewData() override;
    void SetData(std::vector<ShippingCellData> data);

    int GetNumberOfCells(Engine::RecycledList& scrollerList) override;
    float GetCellViewSize(Engine::RecycledList& scrollerList, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& scrollerList, int dataIndex, int cellIndex) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool started = false;
    int reloadsSeen = 0;
};

}  // namespace Ondara
