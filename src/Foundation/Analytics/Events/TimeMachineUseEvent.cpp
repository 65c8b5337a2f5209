/*
 * Dispatches the science points, then closes one Prestige progression and opens the next.
 */
#include "Foundation/Analytics/Events/TimeMachineUseEvent.h"

#include <cmath>
#include <limits>

namespace Ondara::Analytics::Events {

std::uint64_t TimeMachineUseEvent::WholeSciencePoints(double prestigeGathered) {
    // Converting a negative, NaN or too large double to an unsigned integer is undefined.
    if (!(prestigeGathered > 0)) return 0;
    // This is 2 to the power 64, exact as a double. The largest 64-bit value is not, and would
    // round up to it.
    constexpr double limit = 0x1p64;
    if (prestigeGathered >= limit) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(std::floor(prestigeGathered));
}

void TimeMachineUseEvent::Fire(double prestigeGathered, int timeTravelNum) const {
    GameEvent::Fire(GameEventParameter("Science Points", prestigeGathered, "Science_Points"), true, true);
    // Widened so that adding 1 below cannot overflow an int. With 3 travels, Count3 is completed
    // and Count4 started.
    const auto travels = static_cast<long long>(timeTravelNum);
    SendProgressionEvent(ProgressionStatus::COMPLETE, "Prestige", "Count" + std::to_string(travels),
                         std::to_string(WholeSciencePoints(prestigeGathered)));
    SendProgressionEvent(ProgressionStatus::START, "Prestige", "Count" + std::to_string(travels + 1), {}, 0);
}

}  // namespace Ondara::Analytics::Events
