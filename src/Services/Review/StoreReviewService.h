#pragma once

#include <optional>
#include <string>

#include "Engine/Async/Task.h"

namespace Services {

// What the store hands back for one review flow.
struct ReviewInfo {
    std::string token;
};

// The answer to a request for a review flow: the flow's info, or the store's error.
struct ReviewFlowRequest {
    std::optional<ReviewInfo> info;
    std::string error;
};

// The store's in-app review: a flow is asked for, then launched; whether the
// store shows its rating dialog is the store's own decision.
class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    virtual Engine::Task<ReviewFlowRequest> RequestReviewFlowAsync() = 0;
    // Completes when the flow has ended.
    virtual Engine::Task<void> LaunchReviewFlowAsync(ReviewInfo info) = 0;
};

}  // namespace Services
