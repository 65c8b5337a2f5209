#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The gem collector's share of a purchase or a reward (LiveOps/Rewards/UfoBank).
class GemCollectorView : public Engine::SingletonView<GemCollectorView> {
public:
    virtual void SavedGemPlus(double amount) = 0;
};

}  // namespace Ondara
