#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// The income gathered since the last report. Both general services are off:
// the dispatch only checks the key store; the resource report carries it.
class IdleIncomeEvent final : public NamedGameEvent {
public:
    constexpr IdleIncomeEvent() : NamedGameEvent("idle_income", OFF, OFF) {}

    void Fire(double idleIncome) const;
};

}  // namespace Ondara::Analytics::Events
