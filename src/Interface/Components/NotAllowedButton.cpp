/*
 * Forwards to NotAllowedFeedback, so clicks and code play the same feedback.
 */
#include "Interface/Components/NotAllowedButton.h"

#include "Economy/Views/NotAllowedFeedback.h"

namespace Ondara {

void NotAllowedButton::ClickNotAllowedButtonStatic() { NotAllowedFeedback::Play(); }

}  // namespace Ondara
