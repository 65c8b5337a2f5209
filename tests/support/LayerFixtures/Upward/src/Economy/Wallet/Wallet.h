#pragma once

// The economy must not see the HUD.
#include "Interface/Hud/DeployAstronautButton.h"
