#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara::Boosts {

// A button of a boost row or strip view that stays bound to its own copy
// when the list or the strip copies the template.
class BoostCellButton : public Engine::Button {
public:
    enum class Action { BUY, ACTIVATE, WATCH_AD, COLLECT, OPEN_ROW };

    Engine::Ref<Engine::Behaviour> view;
    Action action = Action::BUY;

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Boosts
