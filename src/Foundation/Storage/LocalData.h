#pragma once

#include <vector>

#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Storage {

// The catalogue of the game's persisted values; managers register more at run time.
struct LocalData {
#define ONDARA_STORED_KEY(field, text, type, survives) static const StoredKey field;
#include "Foundation/Storage/LocalDataKeys.def"
#undef ONDARA_STORED_KEY

    // Every catalogue descriptor, in declared order.
    static const std::vector<StoredKey>& All();
};

}  // namespace Ondara::Storage
