#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Boosts {

enum class BoostType : int {
    Income = 0,
    CloningRate = 1,
    MultiplyBoosts = 2,
    MultiplyGemsAboveAstronaut = 3,
    MultiplyColonyValue = 4,
    HoursWorthInstantCoin = 5,
};

std::optional<BoostType> ParseBoostType(std::string_view name);
// The two types that pay at once and have no duration.
bool IsInstant(BoostType type);

// One catalogue boost. The catalogue owns it for the whole app run and every
// holder shares the same object (tables key on its address), so the run-time
// flags carry over from one game scene to the next.
struct Boost {
    std::string Name;
    BoostType Type = BoostType::Income;
    float Multiplier = 0;
    float Duration = 0;
    float Cost = 0;

    Storage::StoredKey ActivationDateKey;
    Storage::StoredKey BoostCountKey;
    bool CountdownTaskRunning = false;
    bool ShouldCancelCountdownTask = false;
};

// The catalogue document: its boosts in document order.
struct BoostsYaml {
    std::vector<std::shared_ptr<Boost>> Boosts;
};

// The names other code looks up.
inline constexpr const char* DOUBLE_EARNING = "Double Earning";
inline constexpr const char* DRILL_COATING = "Drill Coating";
inline constexpr const char* SUPER_DRILL_COATING = "Super Drill Coating";
inline constexpr const char* MEGA_DRILL_COATING = "Mega Drill Coating";

}  // namespace Ondara::Boosts
