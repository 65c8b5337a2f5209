#pragma once

#include <string>
#include <vector>

#include "Services/Ads/RewardedVideoService.h"

namespace Testing {

// A rewarded-video service told whether a video is ready and whether the
// player watches it to the end; the video closes at once.
class FakeRewardedVideo : public Services::RewardedVideoService {
public:
    bool ready = true;
    bool watchedToTheEnd = true;
    std::vector<std::string> shown;

    bool IsAvailable(const std::string&) const override { return ready; }
    void Show(const std::string& placement, Closed onClosed) override {
        shown.push_back(placement);
        if (onClosed) onClosed(watchedToTheEnd);
    }
};

}  // namespace Testing
