#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// The buy button of one colony panel line as the colonies fill it in: the
// level it offers, its price and whether the money suffices
// (Interface/Colonies/ColoniesLineButton).
class ColonyLineButtonView : public Engine::Behaviour {
public:
    int lineNum = 0;
    bool canBuy = false;
    double price = 0;
};

// One line of the colony panel as the colonies fill it in: a building type
// with its picture, name, capacity, price and buy button; the widgets are
// referenced by their objects (Interface/Colonies/ColoniesLineObjs).
class ColonyLineView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> colonyImage;
    Engine::Ref<Engine::GameObject> colonyName;
    Engine::Ref<Engine::GameObject> colonyCapacity;
    Engine::Ref<Engine::GameObject> colonyPrice;
    Engine::Ref<ColonyLineButtonView> colonyButton;

    int LineNum() const { return colonyButton ? colonyButton->lineNum : 0; }
    // Capacity text: "colony_space" and the base capacity times the research factor.
    virtual void UpdateTheLine() = 0;
};

}  // namespace Ondara
