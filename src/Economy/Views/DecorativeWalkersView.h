#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The decorative walkers a deploy may start (World/Walkers/RandomAstroCreator).
class DecorativeWalkersView : public Engine::SingletonView<DecorativeWalkersView> {
public:
    virtual void CreateRocketToCave() = 0;
};

}  // namespace Ondara
