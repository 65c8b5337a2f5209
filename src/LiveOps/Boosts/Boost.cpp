/*
 * Maps the catalogue's type names to BoostType and tells which types pay at once.
 */
#include "LiveOps/Boosts/Boost.h"

#include <array>
#include <utility>

namespace Ondara::Boosts {

// The match is exact, including case: "Income" gives BoostType::Income, while "income" gives
// nullopt, which the caller must handle.
std::optional<BoostType> ParseBoostType(std::string_view name) {
    // A new BoostType needs a row here and a larger array size, or its name will not parse.
    static constexpr std::array<std::pair<std::string_view, BoostType>, 6> NAMES = {{
        {"Income", BoostType::Income},
        {"CloningRate", BoostType::CloningRate},
        {"MultiplyBoosts", BoostType::MultiplyBoosts},
        {"MultiplyGemsAboveAstronaut", BoostType::MultiplyGemsAboveAstronaut},
        {"MultiplyColonyValue", BoostType::MultiplyColonyValue},
        {"HoursWorthInstantCoin", BoostType::HoursWorthInstantCoin},
    }};
    for (const auto& [text, type] : NAMES) {
        if (text == name) return type;
    }
    return std::nullopt;
}

bool IsInstant(BoostType type) { return type == BoostType::MultiplyColonyValue || type == BoostType::HoursWorthInstantCoin; }

}  // namespace Ondara::Boosts
