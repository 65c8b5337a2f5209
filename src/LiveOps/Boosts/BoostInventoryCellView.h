/*
 * Declares a boost row whose look follows from its stored data: SetData replaces that data,
 * RefreshCellView draws it, and the buttons' handlers act on the boost it points to.
 */
#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Boosts/BoostCellData.h"
#include "LiveOps/Boosts/BoostCellView.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Ondara::Panels::Boost::View {

// An owned boost with its activate button, or a shop row with its buy button.
class BoostInventoryCellView : public BoostCellView {
public:
    // A header row lowers the top of its background by 54, that of the background's child by 12,
    // and the cell by 70; other rows use 0 for all three.
    static constexpr float HEADER_BACKGROUND_TOP = -54;
    static constexpr float HEADER_CHILD_TOP = -12;
    static constexpr float HEADER_CELL_Y = -70;
    // A separator lifts the background's bottom edge to 20; without one it reaches down to -10, 30
    // units lower.
    static constexpr float SEPARATOR_BOTTOM = 20;
    static constexpr float PLAIN_BOTTOM = -10;

    // Despite the names these two are colours, put on the buy button's image according to whether
    // the boost is affordable.
    Engine::Color activeButtonSprite;
    Engine::Color passiveButtonSprite;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::UIText> titleText;
    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<Engine::GameObject> amountIcon;
    Engine::Ref<Engine::UIText> amountText;
    Engine::Ref<Engine::GameObject> activateButton;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::UIText> buyButtonText;
    Engine::Ref<Engine::UIText> durationText;
    Engine::Ref<Engine::RectTransform> header;
    Engine::Ref<Engine::UIText> headerText;
    Engine::Ref<Engine::RectTransform> separator;
    Engine::Ref<Engine::RectTransform> cellTransform;
    Engine::Ref<Engine::RectTransform> cellBackground;
    Engine::Ref<Engine::RectTransform> cellBackgroundChild;

    // Its Boost is a plain pointer that the cell does not own; null marks a cell without a row.
    Data::BoostInventoryCellData data;
    std::string localizationKey;
    // Set anew at each press in ActivateBoost before it is compared, so this starting value
    // decides nothing.
    int boostLimit = 1;

    void SetData(const Data::BoostInventoryCellData& row);
    void RefreshCellView() override;
    void BuyBoost();
    void ActivateBoost();

protected:
    void OnEnable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ApplyBoost();
    void RefreshPriceAndButtons();
};

}  // namespace Ondara::Panels::Boost::View
