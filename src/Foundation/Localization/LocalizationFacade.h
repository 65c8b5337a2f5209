#pragma once

#include <string>

#include "Foundation/Localization/WordIDs.h"

namespace Ondara {

// The game's shortcut to localized texts: the text of a key, given as text or
// as a WordIDs member (whose name is the key), in the selected language.
class LocalizationFacade {
public:
    // The game's string tables under the resources.
    static constexpr const char* TABLES_FOLDER = "Ondara/Localization";

    // Points the runtime's localization package at the game's tables; the
    // front end calls it once the runtime is made, before anything loads.
    static void UseGameTables();
    // LocalizationManager::GetText. Without a manager (a scene built alone,
    // as tests and tools do) the package is read directly: its missing-entry
    // text for unknown keys, and when no runtime runs.
    static std::string GetText(const std::string& key);
    static std::string GetText(WordIDs id) { return GetText(WordIDsName(id)); }

    // The tables mark where a value goes with "xxx": every one of them shows `value`.
    static std::string ReplacePlaceholder(std::string text, const std::string& value);
};

}  // namespace Ondara
