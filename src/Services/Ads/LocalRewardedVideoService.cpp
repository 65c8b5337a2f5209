/*
 * Simulates a rewarded video with timers alone. Init or Close starts the loading time,
 * ShowRewardedVideo starts the playing time, and Play grants the reward when that has run out. The
 * flags are set before the listener or presenter is called, so a callback that asks for the state
 * sees the new one.
 */
#include "Services/Ads/LocalRewardedVideoService.h"

#include <algorithm>

#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/NumberFormat.h"

namespace Services {

// Ends a pending Play: the cancelled wait leaves through its catch, which touches no member of the
// service.
LocalRewardedVideoService::~LocalRewardedVideoService() { playing.Cancel(); }

double LocalRewardedVideoService::Now() {
    return Engine::Runtime::Current() != nullptr ? Engine::Detail::ClockSeconds(Engine::DelayType::UNSCALED) : 0;
}

void LocalRewardedVideoService::Init(const std::string&) {
    // The key only names the app at the network; it is never written anywhere.
    initialized = true;
    loadStartedAt = Now();
}

void LocalRewardedVideoService::ValidateIntegration() {
    Engine::Log::Info(std::string("[RewardedVideo] Local rewarded video: ") + (initialized ? "ready" : "not initialised") +
                      ", a video loads in " + Engine::Text::FormatNumber(settings.loadSeconds, "0.##") + " s.");
}

bool LocalRewardedVideoService::IsRewardedVideoAvailable() const {
    // With a load begun at second 10 and 3 seconds of loading, a video is available from second
    // 13.
    return initialized && !showing && Now() - loadStartedAt >= settings.loadSeconds;
}

void LocalRewardedVideoService::ShowRewardedVideo(const std::string& placementName) {
    if (!IsRewardedVideoAvailable()) {
        if (listener != nullptr) listener->OnRewardedVideoAdShowFailed(NOT_AVAILABLE);
        return;
    }
    showing = true;
    rewardEarned = false;
    shownPlacement = placementName;
    startedAt = Now();
    // A cancelled source stays cancelled, and Close cancels it after every show, so each video
    // needs a new one.
    playing = Engine::CancellationTokenSource();
    if (listener != nullptr) {
        listener->OnRewardedVideoAdOpened();
        listener->OnImpressionSuccess({NETWORK_NAME, AD_UNIT, placementName, settings.revenue});
    }
    if (presenter != nullptr) presenter->Present(*this);
    Play(playing.Token()).Forget();
}

double LocalRewardedVideoService::RemainingSeconds() const {
    if (!showing || rewardEarned) return 0;
    // A 5-second video begun at 20 has 3 seconds left at 22; a frame arriving at 26 gives 0, not
    // -1.
    return std::max(0.0, settings.videoSeconds - (Now() - startedAt));
}

Engine::Task<void> LocalRewardedVideoService::Play(Engine::CancellationToken token) {
    try {
        auto played = Engine::Async::Delay(settings.videoSeconds, Engine::DelayType::UNSCALED, token);
        co_await played;
    } catch (const Engine::OperationCanceledException&) {
        co_return;  // closed early, or the service is gone
    }
    rewardEarned = true;
    if (listener != nullptr) listener->OnRewardedVideoAdRewarded(shownPlacement);
    // Without a presenter the listener hears of the reward first and the closing next; with one,
    // the video stays up until Close is called.
    if (presenter == nullptr) Close();
}

void LocalRewardedVideoService::Close() {
    // A repeated call does nothing, so the listener hears of each closing once.
    if (!showing) return;
    playing.Cancel();
    showing = false;
    loadStartedAt = Now();
    if (presenter != nullptr) presenter->Dismiss();
    if (listener != nullptr) listener->OnRewardedVideoAdClosed();
}

}  // namespace Services
