/*
 * Dispatches under a name built per product: "gems1" gives "IAPgems1Canceled", with no separators.
 */
#include "Foundation/Analytics/Events/IapCancelEvent.h"

namespace Ondara::Analytics::Events {

void IapCancelEvent::Fire(const std::string& product) const {
    const std::string name = "IAP" + product + "Canceled";
    FireWithNames(name, name, {}, true, true);
}

}  // namespace Ondara::Analytics::Events
