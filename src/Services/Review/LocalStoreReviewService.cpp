/*
 * Answers a review request with a fixed token and launches the flow by opening the store page.
 * Neither step suspends, and the info passed to the launch is not used.
 */
#include "Services/Review/LocalStoreReviewService.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Services {

Engine::Task<ReviewFlowRequest> LocalStoreReviewService::RequestReviewFlowAsync() {
    ReviewFlowRequest request;
    request.info = ReviewInfo{"desktop"};
    co_return request;
}

Engine::Task<void> LocalStoreReviewService::LaunchReviewFlowAsync(ReviewInfo) {
    // A page that does not open is only logged; the task still completes normally.
    if (!Engine::Application::OpenURL(storePageUrl)) {
        Engine::Log::Warning(Engine::Text::Concat({"[StoreReview] The store page could not be opened: ", storePageUrl}));
    }
    co_return;
}

}  // namespace Services
