/*
 * Dispatches a purchase under the keys given at construction, with the currency fixed to Money. A
 * parameter's third argument is its key at the app-analytics service.
 */
#include "Foundation/Analytics/Events/ItemUpgradeEvent.h"

namespace Ondara::Analytics::Events {

void ItemUpgradeEvent::Fire(int item, double price) const {
    GameEvent::Fire({GameEventParameter(itemKey, item, GameEventParameter::OptionalKey(itemFirebaseKey)),
                     GameEventParameter("Currency", "Money", FirebaseAnalytics::ParameterVirtualCurrencyName),
                     GameEventParameter(priceKey, price, FirebaseAnalytics::ParameterValue)},
                    true, true);
}

}  // namespace Ondara::Analytics::Events
