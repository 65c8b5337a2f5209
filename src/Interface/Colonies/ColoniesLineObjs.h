#pragma once

#include "Economy/Views/ColonyLineView.h"

namespace Ondara {

// One line of the colony panel: a building type with its picture, name,
// capacity, price and buy button. The widgets are referenced by their objects.
class ColoniesLineObjs : public ColonyLineView {
public:
    double backUpCapacity = 0;

    void UpdateTheLine() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
