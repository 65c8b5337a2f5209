#include "LiveOps/Shop/UFOMarket.h"

#include "Interface/Hud/HudSeams.h"

namespace Ondara {

void UFOMarket::MeteorTurret() { HudSeams::OpenUFOMarket(); }

}  // namespace Ondara
