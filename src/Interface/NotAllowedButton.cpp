/*
 * Answers a tap on something unaffordable with the low-funds sound.
 */
#include "Interface/NotAllowedButton.h"

#include "Economy/Seams/SeamCalls.h"

namespace Ondara {

void NotAllowedButton::ClickNotAllowedButtonStatic() { SeamCalls::PlaySound(LOW_FUNDS_SOUND); }

}  // namespace Ondara
