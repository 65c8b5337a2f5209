#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The colony's building sites (World/Construction/ConstructionAnimation),
// which the planet progression clears when the game scene starts.
class ConstructionSitesView : public Engine::SingletonView<ConstructionSitesView> {
public:
    virtual void RemoveAllConstructions() = 0;
};

}  // namespace Ondara
