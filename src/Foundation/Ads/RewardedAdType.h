#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ondara::Ads {

// The places of the game that offer a rewarded video; the value's name is the
// placement name the ad network is told. 0 stands for none.
enum class RewardedAdType { Reboot = 1, Turret = 2, WelcomeBack2X = 3, Boost = 4, Random = 5, WheelOfFortune = 6, Snowman = 7 };

inline constexpr int REWARDED_AD_TYPE_COUNT = 7;

// "Reboot" ... "Snowman"; empty for a value outside the enumeration.
std::string_view PlacementName(RewardedAdType type);
// The placement a name stands for, in any letter case; none for an unknown name.
std::optional<RewardedAdType> ParsePlacement(std::string_view name);

// What a reward is paid in.
enum class RewardType { Money = 0, Gem = 1 };

// An offered reward.
struct Reward {
    Reward(RewardType type, double value) : Type(type), Value(value) {}
    RewardType Type;
    double Value;
};

}  // namespace Ondara::Ads
