#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The page switch of the "boosts" panel, as buildings and the fast-forward
// popup turn it to a page (the boost panel's tabs derive from it).
class BoostButtonsView : public Engine::SingletonView<BoostButtonsView> {
public:
    // Shows the one page and hides the other.
    virtual void OpenBoost() = 0;
    virtual void OpenFastForward() = 0;
};

}  // namespace Ondara
