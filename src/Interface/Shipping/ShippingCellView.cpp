/*
 * Draws one row of the shipping pages and carries out its actions. SetData stores the row's data,
 * and RefreshCellView draws it either as a garage spot or as a model for sale. From a spot,
 * OpenBuyPanel records the spot in the fleet's handledSpot, fills the buy page with better models
 * and opens it. BuyVehicle on a buy row then reads handledSpot, charges the wallet, upgrades that
 * spot and returns to the first page. The two steps share handledSpot, so opening the buy page
 * must come before buying from it.
 */
#include "Interface/Shipping/ShippingCellView.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/NotAllowedButton.h"

namespace Ondara {

namespace {

// The money-string style of capacities and prices on these pages.
constexpr int AMOUNT_STYLE = 2;
// The upgrade button's text leaves room for its arrow.
constexpr const char* UPGRADE_TEXT_INDENT = "     ";

// Without a colour the text keeps the one it has; a missing text is skipped.
void SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value, std::optional<Engine::Color> color = {}) {
    Engine::UIText* shown = text.Get();
    if (shown == nullptr) return;
    shown->text = value;
    if (color) shown->color = *color;
}

// Calls SetActive only on a real change, so repeated refreshes do not switch objects that are
// already right.
void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

// With no wallet the player counts as having 0, so any positive price shows as too expensive.
double Money() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0; }

// Asks the fleet for the price when there is one, and otherwise falls back to the model's own cost
// times its constant.
double Price(const ShippingManager::CarModel& model) {
    return ShippingManager::Instance != nullptr ? ShippingManager::Instance->CarPrice(model) : model.carCost * model.eConstant;
}

// The model's catalogue index, -1 when it is not in the catalogue.
int CatalogueIndex(const ShippingManager& fleet, const ShippingManager::CarModel& model) {
    // FindCarIndex throws for an unknown model; that becomes a logged error and -1, so callers
    // need only test the index.
    try {
        return fleet.FindCarIndex(model);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error(std::string("[ShippingCellView] ") + error.what());
        return -1;
    }
}

std::string MinuteWord() { return LocalizationFacade::GetText(WordIDs::time_min); }

}  // namespace

// The bound flag has to be set before the refresh, because RefreshCellView does nothing on an
// unbound row.
void ShippingCellView::SetData(int index, const ShippingCellData& data) {
    dataIndex = index;
    cellData = data;
    bound = true;
    RefreshCellView();
}

void ShippingCellView::ShowModel(const ShippingManager::CarModel& model) {
    if (Engine::Image* image = vehicleImage.Get()) image->sprite = model.carImage;
    // A name id given as a string wins over the other id, which is used only when the string is
    // empty.
    const std::string name = !model.carNameStringLocId.empty() ? LocalizationFacade::GetText(model.carNameStringLocId)
                                                               : LocalizationFacade::GetText(model.carNameLocId);
    SetText(vehicleNameText, name, vehicleNameColor);
    SetText(vehicleDescriptionText,
            MoneyString::Instance().MoneyJustString(model.carCapacity, AMOUNT_STYLE) + " " + LocalizationFacade::GetText("unit_kg") + "/" +
                Engine::Text::ToUpperInvariant(MinuteWord()),
            vehicleDescriptionColor);
}

void ShippingCellView::RefreshCellView() {
    if (!bound) return;
    Engine::GameObject* actionButton = vehicleButtonImage ? vehicleButtonImage->gameObject() : nullptr;
    // All three optional parts are hidden first and each branch shows only what it needs.
    // Otherwise a row given new data could keep a button or check mark from its previous content.
    Show(vehiclePriceButton.Get(), false);
    Show(actionButton, false);
    Show(vehicleLastLevelCheckImage.Get(), false);
    const ShippingManager::CarModel* model = cellData.VehicleModel.get();
    if (cellData.CellType == ShippingPanelType::BUY) {
        if (model == nullptr) return;
        ShowModel(*model);
        Show(vehiclePriceButton.Get(), true);
        SetText(vehiclePriceButtonText, MoneyString::Instance().MoneyJustString(Price(*model), AMOUNT_STYLE));
        if (Engine::Image* image = vehiclePriceButtonImage.Get()) {
            image->color = Money() < Price(*model) ? cantAffordButtonSprite : canAffordButtonSprite;
        }
        return;
    }
    // A spot without a model is drawn as empty even if its state says otherwise, which also keeps
    // the code below from using a null model.
    if (cellData.State == VehicleState::NOT_BOUGHT || model == nullptr) {
        if (Engine::Image* image = vehicleImage.Get()) image->sprite = noVehicleSprite;
        SetText(vehicleNameText, LocalizationFacade::GetText("shipping_emptyslot"), noVehicleNameColor);
        SetText(vehicleDescriptionText, "0 " + LocalizationFacade::GetText("unit_kg") + "/" + MinuteWord(), noVehicleDescriptionColor);
        SetText(vehicleButtonText, Engine::Text::ToUpperInvariant(LocalizationFacade::GetText("colony_getnew")));
        if (Engine::Image* image = vehicleButtonImage.Get()) image->color = noVehicleButtonSprite;
        Show(vehicleButtonArrow.Get(), false);
        Show(actionButton, true);
        return;
    }
    ShowModel(*model);
    SetText(vehicleButtonText, UPGRADE_TEXT_INDENT + LocalizationFacade::GetText("transportation_1_upgradebutton"));
    const ShippingManager* fleet = ShippingManager::Instance;
    // This compares pointers, not contents: the spot must hold the very object at the end of
    // carList to count as fully upgraded. Such a row shows the check mark and no action button.
    const bool last = fleet != nullptr && !fleet->carList.empty() && fleet->carList.back() == cellData.VehicleModel;
    if (last) {
        Show(vehicleLastLevelCheckImage.Get(), true);
        return;
    }
    if (Engine::Image* image = vehicleButtonImage.Get()) image->color = vehicleUpgradeSprite;
    Show(vehicleButtonArrow.Get(), true);
    Show(actionButton, true);
}

// Recolours the price button on every update, since the balance can change while the page is open.
// The price text is left to RefreshCellView.
void ShippingCellView::Update() {
    if (!bound || cellData.CellType != ShippingPanelType::BUY || cellData.VehicleModel == nullptr) return;
    if (Engine::Image* image = vehiclePriceButtonImage.Get()) {
        image->color = Money() < Price(*cellData.VehicleModel) ? cantAffordButtonSprite : canAffordButtonSprite;
    }
}

// A row may be enabled before it has data; the bound check in RefreshCellView makes that harmless.
void ShippingCellView::OnEnable() { RefreshCellView(); }

std::vector<ShippingCellData> ShippingCellView::OfferedModels(const std::shared_ptr<ShippingManager::CarModel>& onSpot) {
    std::vector<ShippingCellData> offered;
    const ShippingManager* fleet = ShippingManager::Instance;
    if (fleet == nullptr) return offered;
    // Offers start one past the current model: with index 2 in a list of 5, models 3 and 4 are
    // offered. An empty spot starts at 0 and gets the whole list. The last model yields an empty
    // list.
    const int first = onSpot != nullptr ? CatalogueIndex(*fleet, *onSpot) + 1 : 0;
    if (onSpot != nullptr && first == 0) return offered;  // a model the catalogue does not know: offer nothing
    for (std::size_t i = static_cast<std::size_t>(first); i < fleet->carList.size(); ++i) {
        offered.push_back({fleet->carList[i], VehicleState::NOT_BOUGHT, ShippingPanelType::BUY});
    }
    return offered;
}

void ShippingCellView::OpenBuyPanel() {
    ShippingManager* fleet = ShippingManager::Instance;
    // On a spot row dataIndex is the position in carSpotList, so it is checked against that list
    // before being used as an index.
    if (fleet == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(fleet->carSpotList.size())) return;
    std::vector<ShippingCellData> offered = OfferedModels(cellData.VehicleModel);
    // Remembered for the purchase, which happens on another row that does not know this spot.
    fleet->handledSpot = dataIndex;
    if (ShippingPanelController* buy = ShippingPanelController::BuyPanel()) {
        buy->panelData = std::move(offered);
        // A scroller that is not initialized yet only gets its data stored, without a reload.
        if (buy->scroller.isInitialized) buy->scroller.ReloadData();
    }
    ManagerCalls::OpenScene("shipping", GameSceneManager::SECOND_PAGE_INDEX, true);
    // Objects below the spot's level are hidden and the rest shown: at level 3, objects 0 to 2
    // disappear and those from 3 on stay visible.
    const int level = fleet->carSpotList[static_cast<std::size_t>(dataIndex)]->carLevel;
    for (std::size_t i = 0; i < fleet->carScene2ObjList.size(); ++i) {
        Show(fleet->carScene2ObjList[i].Get(), static_cast<int>(i) >= level);
    }
}

bool ShippingCellView::BuyVehicle() {
    // The target is the spot stored by OpenBuyPanel, not this row's dataIndex. Without a fleet it
    // is -1, which the overload below rejects.
    const int spot = ShippingManager::Instance != nullptr ? ShippingManager::Instance->handledSpot : -1;
    return BuyVehicle(spot, cellData.VehicleModel);
}

// Returns true only after a completed purchase. Each refusal happens before the spot is changed,
// and one caused by money also triggers the not-allowed feedback.
bool ShippingCellView::BuyVehicle(int spotIndex, const std::shared_ptr<ShippingManager::CarModel>& model) {
    ShippingManager* fleet = ShippingManager::Instance;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (fleet == nullptr || wallet == nullptr || model == nullptr || spotIndex < 0 ||
        spotIndex >= static_cast<int>(fleet->carSpotList.size())) {
        return false;
    }
    // The lookup comes before the charge, so a model missing from the catalogue costs nothing.
    const int index = CatalogueIndex(*fleet, *model);
    if (index < 0) return false;
    fleet->handledSpot = spotIndex;
    const double price = fleet->CarPrice(*model);
    // Levels count from 1 while the catalogue counts from 0, so the first model is level 1.
    const int level = index + 1;
    if (wallet->moneyNum < price) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return false;
    }
    // The charge comes before the vehicle, so a refused charge gives nothing away.
    if (!wallet->RemoveMoney(price, Analytics::ResourceSource("shipping", std::to_string(level)))) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return false;
    }
    if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(ShippingManager::COLLECTOR_GEMS);
    fleet->SpotUpgrader(fleet->handledSpot, level);
    // The garage shows each new vehicle once, even when one spot is bought for twice in a row.
    fleet->newCarList.push_back(fleet->handledSpot);
    // Only neighbours are compared: buying for spot 2 with [1, 2] queued gives [1, 2, 2] and drops
    // back to [1, 2], whereas spot 1 gives [1, 2, 1] and stays.
    const std::size_t queued = fleet->newCarList.size();
    if (queued >= 2 && fleet->newCarList[queued - 1] == fleet->newCarList[queued - 2]) fleet->newCarList.pop_back();
    // Saving follows the spot upgrade and the queue change, so it runs on the finished state.
    fleet->SaveTransportationData();
    Analytics::AnalyticsManager::VehicleUpgradeEvent.Fire(level, price);
    ManagerCalls::PlaySound("buycar");
    // Either page may be missing (a scene without panels).
    if (ShippingPanelView* view = ShippingPanelView::ViewPanelInstance) view->UpdateViewData();
    // The reload comes after UpdateViewData, so the garage rows are redrawn from the updated data.
    // A page whose scroller is not initialized is passed over.
    for (ShippingPanelView* page : {ShippingPanelView::ViewPanelInstance, ShippingPanelView::BuyPanelInstance}) {
        if (page != nullptr && page->scroller.isInitialized) page->scroller.ReloadData();
    }
    ManagerCalls::OpenScene("shipping", 0, true);
    return true;
}

// Points each widget reference at the clone's own widget. Without this a copied row would keep
// drawing on the template. A widget field added to this class needs a line here as well.
void ShippingCellView::OnCloned(const Engine::CloneMap& map) {
    vehicleImage = map.Map(vehicleImage);
    vehicleNameText = map.Map(vehicleNameText);
    vehicleDescriptionText = map.Map(vehicleDescriptionText);
    vehicleButtonImage = map.Map(vehicleButtonImage);
    vehicleButtonText = map.Map(vehicleButtonText);
    vehicleButtonArrow = map.Map(vehicleButtonArrow);
    vehiclePriceButton = map.Map(vehiclePriceButton);
    vehiclePriceButtonText = map.Map(vehiclePriceButtonText);
    vehiclePriceButtonImage = map.Map(vehiclePriceButtonImage);
    vehicleLastLevelCheckImage = map.Map(vehicleLastLevelCheckImage);
}

}  // namespace Ondara
