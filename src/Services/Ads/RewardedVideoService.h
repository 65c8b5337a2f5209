#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Services {

// The rewarded-video service: whether a video of a placement can be shown,
// and showing it. The outcome comes back once the video has closed: true
// when the player watched it to the end and earned the reward.
class RewardedVideoService {
public:
    using Closed = std::function<void(bool rewarded)>;

    virtual ~RewardedVideoService() = default;
    virtual bool IsAvailable(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, Closed onClosed) = 0;

    // The current runtime's service, or null (none installed or no runtime).
    static RewardedVideoService* Current();
    // Replaces the current runtime's service (without a runtime: nothing).
    static void Install(std::shared_ptr<RewardedVideoService> service);
};

}  // namespace Services
