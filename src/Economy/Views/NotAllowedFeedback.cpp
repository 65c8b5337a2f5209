/*
 * Plays the refusal sound by name through the manager calls.
 */
#include "Economy/Views/NotAllowedFeedback.h"

#include "Foundation/ManagerCalls.h"

namespace Ondara::NotAllowedFeedback {

void Play() { ManagerCalls::PlaySound(LOW_FUNDS_SOUND); }

}  // namespace Ondara::NotAllowedFeedback
