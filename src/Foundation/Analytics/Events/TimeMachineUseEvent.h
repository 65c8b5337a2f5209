#pragma once

#include <cstdint>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// Travelling back in time: the science points gathered, then the "Prestige"
// progressions of the travel completed and the next one started.
class TimeMachineUseEvent final : public NamedGameEvent {
public:
    constexpr TimeMachineUseEvent() : NamedGameEvent("time_machine_use", "Time_Machiene_Action", "Time Machiene Action") {}

    // timeTravelNum: the number of time travels made so far.
    void Fire(double prestigeGathered, int timeTravelNum) const;

    // The gathered points rounded down, as sent in the progression; negative
    // and NaN count as 0, values beyond the 64-bit range as its largest value.
    static std::uint64_t WholeSciencePoints(double prestigeGathered);
};

}  // namespace Ondara::Analytics::Events
