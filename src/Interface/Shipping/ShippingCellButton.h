#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara {

class ShippingCellView;

// A button of a shipping row: the spot's action button opens the buy page,
// the price button buys. Copies of the row template keep their own row.
class ShippingCellButton : public Engine::Button {
public:
    enum class Action { OPEN_BUY_PANEL, BUY_VEHICLE };

    Engine::Ref<ShippingCellView> view;
    Action action = Action::OPEN_BUY_PANEL;

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
