#pragma once

namespace Ondara {

// What a held cheat button raises.
enum class CheatType { MONEY = 0, GEM = 1, SCIENCE_POINT = 2, ASTRONAUT = 3 };

}  // namespace Ondara
