#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ondara::Shop::DailyRewards {

namespace Enum {

// What a calendar day hands out; the value text of its entry reads by type.
enum class DailyRewardType : std::int32_t {
    ASTROCOINS = 0,              // decimal multiplier of the colony value, paid as money
    SCIENCE_POINTS = 1,          // whole number
    ASTRONAUTS = 2,              // decimal number, poured into the colonies' free room
    GEM = 3,                     // whole number
    PREMIUM = 4,                 // whole number of days of temporary premium
    ADVANCED_UPGRADE = 5,        // epic research name: one free level
    BOOST = 6,                   // boost name: one more in the inventory
    GEM_COLLECTOR_LEVEL = 7,     // value not read
    GEM_COLLECTOR_INCREASE = 8,  // decimal number of gems for the collector
};

std::string_view DailyRewardTypeName(DailyRewardType type);
std::optional<DailyRewardType> ParseDailyRewardType(std::string_view name);

}  // namespace Enum

namespace Data {

struct DailyReward {
    Enum::DailyRewardType Type = Enum::DailyRewardType::GEM;
    std::string Value;
};

// The calendar in file order; an entry's number is its position from 0.
struct DailyRewardsYaml {
    std::vector<DailyReward> DailyRewards;
};

}  // namespace Data

// A decimal value as the calendar writes it: ',' read as '.', invariant culture.
std::optional<double> ReadDecimalValue(std::string_view text);
// A whole value: a 32-bit integer, nothing else.
std::optional<std::int32_t> ReadWholeValue(std::string_view text);

}  // namespace Ondara::Shop::DailyRewards
