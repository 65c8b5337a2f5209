/*
 * Finds a flag in two lookups: a code such as "DE" is lowered to "de" and searched, and a miss or
 * an unusable code goes on to the fallback.
 */
#include "Interface/Leaderboards/FlagController.h"

#include <algorithm>
#include <cctype>

namespace Ondara::Panels::Leaderboard::Controller {

namespace {

// Empty text counts as blank, as all_of is true for no characters. Reading unsigned char keeps
// isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// Invariant lower case: region codes are ASCII, other bytes stay.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

std::string FlagController::GetFlagSprite(const std::optional<std::string>& country) const {
    if (country && !IsBlank(*country) && *country != "null") {
        if (const auto found = flagAtlas.find(Lower(*country)); found != flagAtlas.end()) return found->second;
    }
    const auto fallback = flagAtlas.find(FALLBACK);
    // An atlas without the fallback entry gives an empty sprite id.
    return fallback != flagAtlas.end() ? fallback->second : std::string();
}

}  // namespace Ondara::Panels::Leaderboard::Controller
