#include "Foundation/Analytics/Events/IdleIncomeEvent.h"

#include <cmath>

namespace Ondara::Analytics::Events {

void IdleIncomeEvent::Fire(double idleIncome) const {
    const float income = ToSingle(idleIncome);
    if (std::isinf(income)) return;
    GameEvent::Fire(GameEventParameter("income", idleIncome), true, true);
    // A NaN amount would only poison the service's sums.
    if (std::isfinite(income)) SendResourceEvent(ResourceFlowType::SOURCE, "Money", income, "Idle", "Idle");
}

}  // namespace Ondara::Analytics::Events
