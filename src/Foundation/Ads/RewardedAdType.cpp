/*
 * Converts placements to their names and back through one table, where value n sits at index n -
 * 1.
 */
#include "Foundation/Ads/RewardedAdType.h"

#include <array>

#include "Engine/Text/TextCase.h"

namespace Ondara::Ads {

namespace {

// Must keep the order of the enumeration, as both lookups go by position.
constexpr std::array<std::string_view, REWARDED_AD_TYPE_COUNT> NAMES = {"Reboot", "Turret", "WelcomeBack2X", "Boost",
                                                                        "Random", "WheelOfFortune", "Snowman"};

}  // namespace

std::string_view PlacementName(RewardedAdType type) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > REWARDED_AD_TYPE_COUNT) return {};
    return NAMES[static_cast<std::size_t>(value - 1)];
}

std::optional<RewardedAdType> ParsePlacement(std::string_view name) {
    const std::string wanted = Engine::Text::ToUpperInvariant(name);
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        // Index 0 becomes 1 again, so "turret" matches index 1 and gives Turret (2).
        if (Engine::Text::ToUpperInvariant(NAMES[i]) == wanted) return static_cast<RewardedAdType>(i + 1);
    }
    return std::nullopt;
}

}  // namespace Ondara::Ads
