/*
 * Clears both scroll directions at each enabling, so one switched on in between is cleared again
 * next time.
 */
#include "Interface/Components/ScrollingDisabler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/ScrollRect.h"

namespace Ondara {

void ScrollingDisabler::OnEnable() {
    auto* scroll = gameObject()->GetComponent<Engine::ScrollRect>();
    if (scroll == nullptr) return;
    scroll->horizontal = false;
    scroll->vertical = false;
}

}  // namespace Ondara
