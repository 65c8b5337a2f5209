#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

class ColoniesLineButton;

// Stand-in until its subsystem is built: a colony line's widgets, its level and UpdateTheLine's capacity text.
// One line of the colony panel: a building type with its picture, name,
// capacity, price and buy button. The widgets are referenced by their objects.
class ColoniesLineObjs : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> colonyImage;
    Engine::Ref<Engine::GameObject> colonyName;
    Engine::Ref<Engine::GameObject> colonyCapacity;
    Engine::Ref<Engine::GameObject> colonyPrice;
    Engine::Ref<ColoniesLineButton> colonyButton;
    double backUpCapacity = 0;

    // Capacity text: "colony_space" and the base capacity times the research factor.
    void UpdateTheLine();
    int LineNum() const;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
