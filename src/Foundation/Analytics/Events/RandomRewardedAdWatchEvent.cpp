/*
 * Dispatches the payout's currency and value, together with the planet index and the money and gem
 * amounts.
 */
#include "Foundation/Analytics/Events/RandomRewardedAdWatchEvent.h"

namespace Ondara::Analytics::Events {

void RandomRewardedAdWatchEvent::Fire(const std::string& currencyType, double value) const {
    GameEvent::Fire({GameEventParameter("currencyType", currencyType), GameEventParameter("value", value)}, true, true);
}

}  // namespace Ondara::Analytics::Events
