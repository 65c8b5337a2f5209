#pragma once

#include <string>

#include "Foundation/Localization/WordIDs.h"

namespace Ondara {

// Stand-in until its subsystem is built: the text of a key in the current language.
// It reads the engine's localization package (its missing-entry text when the key is unknown or no runtime runs).
class LocalizationFacade {
public:
    // The game's string tables under the resources.
    static constexpr const char* TABLES_FOLDER = "Ondara/Localization";

    // Points the runtime's localization package at the game's tables; the
    // front end calls it once the runtime is made, before anything loads.
    static void UseGameTables();
    static std::string GetText(const std::string& key);
    static std::string GetText(WordIDs id) { return GetText(WordIDsName(id)); }
};

}  // namespace Ondara
