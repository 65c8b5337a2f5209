/*
 * Expands the key list twice, first into one StoredKey definition per entry and then into the
 * vector that All returns, so a new entry reaches both.
 */
#include "Foundation/Storage/LocalData.h"

namespace Ondara::Storage {

#define ONDARA_STORED_KEY(field, text, type, survives) \
    const StoredKey LocalData::field{text, survives, StoredKeyType::type};
#include "Foundation/Storage/LocalDataKeys.def"
#undef ONDARA_STORED_KEY

const std::vector<StoredKey>& LocalData::All() {
    static const std::vector<StoredKey> all{
#define ONDARA_STORED_KEY(field, text, type, survives) field,
#include "Foundation/Storage/LocalDataKeys.def"
#undef ONDARA_STORED_KEY
    };
    return all;
}

}  // namespace Ondara::Storage
