#pragma once

#include <limits>

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

// The key store of the running game; std::logic_error when none exists (the
// loading scene makes it before the game scene).
Storage::LocalDatabase& KeyStore();

// A stored amount (money, gems, mineral, points) kept as double text. The
// store is outside input (a cloud restore or promo patch writes it): a text
// that is not a number, NaN, an infinity, a negative value or one above
// maximum reads as 0, with one warning naming the key, and is copied to the
// store's side table first so that the next write over it destroys nothing.
double ReadStoredDouble(const Storage::StoredKey& key, double maximum = std::numeric_limits<double>::max());

}  // namespace Ondara
