/*
 * Dispatches an ad impression as six parameters, followed by the planet index and the money and
 * gem amounts.
 */
#include "Foundation/Analytics/Events/ImpressionSuccessEvent.h"

namespace Ondara::Analytics::Events {

void ImpressionSuccessEvent::Fire(const std::string& adNetwork, const std::string& adUnit,
                                  const std::string& instanceName, double revenue) const {
    // The currency is fixed to USD, so revenue has to be a dollar amount. The instance name
    // travels as ad_format.
    GameEvent::Fire({GameEventParameter("ad_platform", "ironSource"), GameEventParameter("ad_source", adNetwork),
                     GameEventParameter("ad_unit_name", adUnit), GameEventParameter("ad_format", instanceName),
                     GameEventParameter("currency", "USD"), GameEventParameter("value", revenue)},
                    true, true);
}

}  // namespace Ondara::Analytics::Events
