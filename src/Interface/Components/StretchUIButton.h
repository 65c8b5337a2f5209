#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Graphic.h"

namespace Ondara {

// A button whose state tint reaches a whole group: every graphic under the
// parent of its target graphic's parent, so a button made of several pieces
// presses as one.
class StretchUIButton : public Engine::Button {
public:
    std::vector<Engine::Ref<Engine::Graphic>> mGraphics;  // found once
    Engine::Color color = Engine::Color::white();       // the current state's colour

    // The graphics the tint reaches (looked up on first use).
    const std::vector<Engine::Ref<Engine::Graphic>>& Graphics();

protected:
    void DoStateTransition(SelectionState newState, bool instant) override;

private:
    bool graphicsFound = false;
    bool unknownTransitionLogged = false;
};

}  // namespace Ondara
