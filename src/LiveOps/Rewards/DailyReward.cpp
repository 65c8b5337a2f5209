/*
 * Converts reward types to and from their names and reads the numbers in an entry's value text.
 * Input that doesn't fit gives an empty result, not a default, so a caller such as PrepareGrant
 * can refuse the entry.
 */
#include "LiveOps/Rewards/DailyReward.h"

#include <array>
#include <charconv>
#include <cmath>

#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara::Shop::DailyRewards {

namespace Enum {

namespace {

// The position of a name is its enum number, 0 to 8, so the order must follow the enum.
constexpr std::array<std::string_view, 9> NAMES = {"ASTROCOINS",       "SCIENCE_POINTS", "ASTRONAUTS",
                                                   "GEM",              "PREMIUM",        "ADVANCED_UPGRADE",
                                                   "BOOST",            "GEM_COLLECTOR_LEVEL", "GEM_COLLECTOR_INCREASE"};

}  // namespace

std::string_view DailyRewardTypeName(DailyRewardType type) {
    // A negative number turns into a huge index here, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

std::optional<DailyRewardType> ParseDailyRewardType(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<DailyRewardType>(i);
    }
    return std::nullopt;
}

}  // namespace Enum

std::optional<double> ReadDecimalValue(std::string_view text) {
    std::string pointed(text);
    for (char& c : pointed) {
        // "1,5" reads as 1.5. A comma is never a thousands mark: "1,000" reads as 1.
        if (c == ',') c = '.';
    }
    double value = 0;
    if (!Engine::Text::TryParseInvariantDouble(pointed, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadWholeValue(std::string_view text) {
    const std::string_view trimmed = Engine::Text::TrimWhiteSpace(text);
    std::int32_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // from_chars stops at the first character it can't use, so "12.5" fails on stop != end; a
    // number beyond 32 bits fails on error.
    if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Ondara::Shop::DailyRewards
