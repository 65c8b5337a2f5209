#include "Interface/Components/fiveSecDisabler.h"

#include "Engine/Core/GameObject.h"

namespace Ondara {

// A new enable starts the five seconds over; the delayed call dies with the component.
void fiveSecDisabler::OnEnable() {
    CancelInvoke(pending);
    pending = Invoke([this] { Disabler(); }, DELAY_SECONDS);
}

void fiveSecDisabler::Disabler() { gameObject()->SetActive(false); }

}  // namespace Ondara
