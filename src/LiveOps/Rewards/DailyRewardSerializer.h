#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LiveOps/Rewards/DailyReward.h"

namespace Ondara::Shop::DailyRewards::Serialization {

// Reads the built-in calendar once per app run; the document stays cached
// across scene loads.
class DailyRewardSerializer {
public:
    static constexpr const char* ResourcesDailyRewardsPath = "Ondara/Shop/dailyrewards";

    static DailyRewardSerializer& Instance();

    // The resource's text; empty (and tried again next time) when missing.
    static std::optional<std::string> DailyRewardsYamlFile();
    // The parsed calendar, loaded on first use; null when the resource is
    // missing or does not read into the records.
    static std::shared_ptr<Data::DailyRewardsYaml> CachedData();
    static void SetCachedData(std::shared_ptr<Data::DailyRewardsYaml> data);
    void LoadDailyRewards();

    // A calendar read from text: the document, or the reason it was refused.
    struct ReadResult {
        std::shared_ptr<Data::DailyRewardsYaml> document;
        std::string error;
    };
    static ReadResult Read(const std::string& text);
};

}  // namespace Ondara::Shop::DailyRewards::Serialization
