#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// The random rewarded-ad offer paid out. Not sent to the social service.
class RandomRewardedAdWatchEvent final : public NamedGameEvent {
public:
    constexpr RandomRewardedAdWatchEvent() : NamedGameEvent("random_rewarded_ad_watch", "random_rewarded_ad_watch", OFF) {}

    // currencyType: "gem" or "money".
    void Fire(const std::string& currencyType, double value) const;
};

}  // namespace Ondara::Analytics::Events
