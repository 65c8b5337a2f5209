#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The colony scene's research decorations (World/Construction/ChangeableObjects).
class ColonyDecorationsView : public Engine::SingletonView<ColonyDecorationsView> {
public:
    virtual void SetSpaceRealEstate(int level) = 0;
    virtual void SetPaymentTech(int level) = 0;
    virtual void PickActiveEnvironmentObjects() = 0;
};

}  // namespace Ondara
