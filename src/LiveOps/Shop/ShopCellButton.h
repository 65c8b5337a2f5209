#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara::Shop {

// A button of a shop cell or item box that stays bound to its own copy when
// the shop copies the template.
class ShopCellButton : public Engine::Button {
public:
    using Action = void (*)(Engine::Behaviour& view);

    Engine::Ref<Engine::Behaviour> view;
    Action action = nullptr;

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Shop
