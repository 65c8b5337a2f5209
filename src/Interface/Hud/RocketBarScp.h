#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

class PercentBar;

// Shows one of five looks by the bar's percentage: above 30, 11 to 30,
// 6 to 10, 1 to 5, and 0; a negative percentage shows none.
class RocketBarScp : public Engine::Behaviour {
public:
    Engine::Ref<PercentBar> barObj;
    std::vector<Engine::Ref<Engine::GameObject>> spriteList;

    // The look shown at that percentage; -1 for none.
    static int LookIndex(int percentage);

protected:
    void Update() override;
};

}  // namespace Ondara
