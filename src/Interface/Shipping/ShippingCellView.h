#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/UIText.h"
#include "Interface/Shipping/ShippingPanelController.h"

namespace Ondara {

// One row of a shipping page: a spot with its vehicle and its action button
// (view page), or a model with its price button (buy page).
class ShippingCellView : public Engine::RecycledCellView {
public:
    Engine::Color vehicleNameColor = Engine::Color::white();
    Engine::Color vehicleDescriptionColor = Engine::Color::white();
    Engine::Color noVehicleNameColor = Engine::Color::white();
    Engine::Color noVehicleDescriptionColor = Engine::Color::white();
    Engine::Color lockedNameColor = Engine::Color::white();
    Engine::Color lockedDescriptionColor = Engine::Color::white();
    // The empty spot's picture (a sprite id); the button looks are colours.
    std::string noVehicleSprite;
    Engine::Color vehicleUpgradeSprite = Engine::Color::white();
    Engine::Color noVehicleButtonSprite = Engine::Color::white();
    Engine::Color lockedButtonSprite = Engine::Color::white();
    Engine::Color cantAffordButtonSprite = Engine::Color::white();
    Engine::Color canAffordButtonSprite = Engine::Color::white();

    Engine::Ref<Engine::Image> vehicleImage;
    Engine::Ref<Engine::UIText> vehicleNameText, vehicleDescriptionText;
    Engine::Ref<Engine::Image> vehicleButtonImage;  // the spot's action button
    Engine::Ref<Engine::UIText> vehicleButtonText;
    Engine::Ref<Engine::GameObject> vehicleButtonArrow;  // part of the upgrade look only
    Engine::Ref<Engine::GameObject> vehiclePriceButton;
    Engine::Ref<Engine::UIText> vehiclePriceButtonText;
    Engine::Ref<Engine::Image> vehiclePriceButtonImage;
    Engine::Ref<Engine::GameObject> vehicleLastLevelCheckImage;

    ShippingCellData cellData;

    void SetData(int index, const ShippingCellData& data);
    void RefreshCellView() override;
    // The view page's action button: offers the models above the spot's own.
    void OpenBuyPanel();
    // The buy page's price button: buys this row's model for the chosen spot.
    bool BuyVehicle();
    // The purchase of a model for a spot; false (after "lowfunds") when the
    // money is below the price or the charge is refused.
    static bool BuyVehicle(int spotIndex, const std::shared_ptr<ShippingManager::CarModel>& model);
    // The models offered for a spot holding the given model (none: every model).
    static std::vector<ShippingCellData> OfferedModels(const std::shared_ptr<ShippingManager::CarModel>& onSpot);

protected:
    void OnEnable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowModel(const ShippingManager::CarModel& model);
    bool bound = false;
};

}  // namespace Ondara
