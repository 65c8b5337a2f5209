#pragma once

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

// The key store of the running game; std::logic_error when none exists (the
// loading scene makes it before the game scene).
Storage::LocalDatabase& KeyStore();

// A double kept as text; a text that is not a number (a damaged cloud save or
// patch) reads as 0, with a warning, instead of stopping the scene.
double ReadStoredDouble(const Storage::StoredKey& key);

}  // namespace Ondara
