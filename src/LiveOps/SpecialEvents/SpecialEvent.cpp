#include "LiveOps/SpecialEvents/SpecialEvent.h"

#include "Engine/Time/Clock.h"

namespace Ondara {

bool SpecialEvent::IsEventActive() const {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    return now > startDate && now < endDate;
}

}  // namespace Ondara
