#include "Interface/Components/NotAllowedButton.h"

#include "Foundation/ManagerCalls.h"

namespace Ondara {

void NotAllowedButton::ClickNotAllowedButtonStatic() { ManagerCalls::PlaySound(LOW_FUNDS_SOUND); }

}  // namespace Ondara
