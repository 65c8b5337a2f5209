#pragma once

#include <cstdint>

namespace Ondara::IAP::Common {

// The shop's grouping of the real-money products.
enum class PurchasableItemType : std::int32_t { GEM_OFFER = 0, EVENT_OFFER = 1, UPGRADE = 2, GEM_VAULT = 3, PREMIUM = 4 };

}  // namespace Ondara::IAP::Common
