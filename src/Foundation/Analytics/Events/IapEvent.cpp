/*
 * Makes two dispatches in order; the second has no product_id parameter, since the product is in
 * its name.
 */
#include "Foundation/Analytics/Events/IapEvent.h"

namespace Ondara::Analytics::Events {

void IapEvent::Fire(const std::string& product) const {
    GameEvent::Fire(GameEventParameter("product_id", product), true, true);
    const std::string productName = "iap_" + product;
    FireWithNames(productName, productName, {}, true, true);
}

}  // namespace Ondara::Analytics::Events
