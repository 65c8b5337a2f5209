#pragma once

#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Research {

// What basic and epic research items share: the level, its maximum and the level's key.
struct ResearchModel {
    int currentResearchNum = 0;
    int maxResearchNum = 0;
    Storage::StoredKey StoredKey;

    virtual ~ResearchModel() = default;

    // A level read from the key store, held to 0 .. maxResearchNum.
    int ClampLevel(int level) const;
};

}  // namespace Ondara::Research
