#pragma once

#include <string>

#include "Economy/Seams/WordIDs.h"

namespace Ondara {

// Stand-in for the game's localization layer until its owner lands: the text
// of a key from the engine's localization package (its missing-entry text
// when the key is unknown or no runtime runs).
class LocalizationFacade {
public:
    static std::string GetText(const std::string& key);
    static std::string GetText(WordIDs id) { return GetText(WordIDsName(id)); }
};

}  // namespace Ondara
