#pragma once

#include <string>

#include "Services/Review/StoreReviewService.h"

namespace Services {

// The desktop has no store dialog: the launched flow opens the game's store
// page in the browser.
class LocalStoreReviewService final : public StoreReviewService {
public:
    explicit LocalStoreReviewService(std::string storePageUrl) : storePageUrl(std::move(storePageUrl)) {}

    Engine::Task<ReviewFlowRequest> RequestReviewFlowAsync() override;
    Engine::Task<void> LaunchReviewFlowAsync(ReviewInfo info) override;

private:
    std::string storePageUrl;
};

}  // namespace Services
