#pragma once

#include <string>

namespace Engine::Localization {

// One language the game is translated into.
struct Locale {
    std::string code;  // "en", "de": what the game stores as its language
    std::string name;  // shown in the language list, in its own language

    bool operator==(const Locale&) const = default;
};

}  // namespace Engine::Localization
