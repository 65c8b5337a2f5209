/*
 * A coroutine begun at start waits out the delay, then switches off the layout group on the same
 * object, if any.
 */
#include "Interface/Components/LayoutGroupDisabler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutGroup.h"

namespace Ondara {

void LayoutGroupDisabler::Start() { StartCoroutine(DisableLater()); }

Engine::Coroutine LayoutGroupDisabler::DisableLater() {
    co_await Engine::WaitForSeconds(DELAY_SECONDS);
    if (auto* group = gameObject()->GetComponent<Engine::LayoutGroup>()) group->SetEnabled(false);
}

}  // namespace Ondara
