#pragma once

namespace Ondara {

// Puts astronauts straight into the built colonies, in slot order, each up to
// its capacity less those on their way to it; those that find no room are
// dropped. A count that is not positive adds nothing.
void AddAstronautsToColonies(double astronauts);

}  // namespace Ondara
