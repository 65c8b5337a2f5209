/*
 * Fades a whole group of graphics to the colour of a button's state. Each transition first records
 * the state's colour, then, on an active object in tint mode, cross-fades the graphics that
 * Graphics() has collected. The collection is made once, when a target graphic is first present,
 * and kept from then on.
 */
#include "Interface/Components/StretchUIButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"

namespace Ondara {

const std::vector<Engine::Ref<Engine::Graphic>>& StretchUIButton::Graphics() {
    if (graphicsFound) return mGraphics;
    const Engine::Graphic* target = targetGraphic.Get();
    if (target == nullptr) return mGraphics;  // looked for again once it has one
    // Set before the group is known: a target without a grandparent leaves the list empty for
    // good, and graphics added to the group later are not picked up.
    graphicsFound = true;
    const Engine::Transform* parent = target != nullptr ? target->transform()->parent() : nullptr;
    const Engine::Transform* group = parent != nullptr ? parent->parent() : nullptr;
    if (group == nullptr) return mGraphics;
    for (Engine::Graphic* graphic : group->gameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        mGraphics.emplace_back(graphic);
    }
    return mGraphics;
}

void StretchUIButton::DoStateTransition(SelectionState newState, bool instant) {
    switch (newState) {
        case SelectionState::HIGHLIGHTED: color = colors.highlightedColor; break;
        case SelectionState::PRESSED: color = colors.pressedColor; break;
        case SelectionState::DISABLED: color = colors.disabledColor; break;
        default: color = colors.normalColor; break;
    }
    // The colour is recorded before this return, so color follows the state even when nothing is
    // faded.
    if (!gameObject()->activeInHierarchy() || transition == Transition::NONE) return;
    if (transition != Transition::COLOR_TINT) {
        // Only the tint is built for groups; another mode leaves the look alone.
        if (!unknownTransitionLogged) Engine::Log::Warning("[StretchUIButton] Transition mode not supported; the button keeps its look.");
        unknownTransitionLogged = true;
        return;
    }
    const Engine::Color tint = color * colors.colorMultiplier;
    for (const Engine::Ref<Engine::Graphic>& graphic : Graphics()) {
        if (Engine::Graphic* g = graphic.Get()) g->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
    }
}

}  // namespace Ondara
