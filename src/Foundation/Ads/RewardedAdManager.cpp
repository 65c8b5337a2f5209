/*
 * Runs a rewarded video from request to payout. A request goes to the network service under the
 * placement's name; the service's confirmation stores that placement as pending and counts the
 * video, and its closing callback pays through the handler bound to the placement. Handlers,
 * missing-handler flags and the service sit in AdsState on the runtime, while the pending reward
 * sits in the manager itself. Start connects the listener and initialises the service, and a
 * confirmation has to come before the close for anything to be paid.
 */
#include "Foundation/Ads/RewardedAdManager.h"

#include <array>
#include <exception>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/AnalyticsServices.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Services/Ads/LocalRewardedVideoService.h"

namespace Ondara::Ads {

namespace {

using Analytics::AnalyticsManager;
using Storage::LocalData;

constexpr const char* LOG_PREFIX = "[RewardedAdManager] ";
// Configuration: {"appKey": "..."}; the key names the app at the ad network.
constexpr const char* SETTINGS_RESOURCE = "Ondara/Ads/ads";

// What the runtime keeps for the ads: the reward of each placement, whether
// a missing one was already reported, and the network.
struct AdsState {
    // Indexed by Slot(type); an empty function counts as no handler.
    std::array<RewardedAdManager::RewardHandler, REWARDED_AD_TYPE_COUNT> handlers;
    std::array<bool, REWARDED_AD_TYPE_COUNT> reportedMissing{};
    // Null until UseService sets one or RequireService makes the local one.
    std::shared_ptr<Services::RewardedVideoService> service;
};

AdsState& State() { return Engine::Runtime::Require().GetExtension<AdsState>(); }

// Placement values start at 1, so Reboot (1) maps to 0 and Snowman (7) to 6. The none value 0
// would wrap round to a huge index, so a type from outside goes through InRange first.
std::size_t Slot(RewardedAdType type) { return static_cast<std::size_t>(static_cast<int>(type) - 1); }

bool InRange(RewardedAdType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= REWARDED_AD_TYPE_COUNT;
}

// A missing resource falls back to the default key silently; one that is there but malformed, or
// whose appKey is absent, empty or not a string, also logs a warning.
std::string AppKey() {
    const auto text = Engine::Resources::LoadText(SETTINGS_RESOURCE);
    if (!text) return RewardedAdManager::DEFAULT_APP_KEY;
    // The false turns parse exceptions off: broken text gives a discarded value, which is no
    // object and so ends in the fallback below.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    const auto key = document.is_object() ? document.find("appKey") : document.end();
    if (key == document.end() || !key->is_string() || key->get<std::string>().empty()) {
        Engine::Log::Warning(std::string(LOG_PREFIX) + "The ads settings name no app key; the default is used.");
        return RewardedAdManager::DEFAULT_APP_KEY;
    }
    return key->get<std::string>();
}

// An attribution event without values; a failing service never reaches the ad flow.
void SendAttribution(const char* name) {
    Analytics::AnalyticsServices* services = Analytics::AnalyticsServices::Current();
    if (services == nullptr || !services->attribution) return;
    try {
        services->attribution->SendEvent(name, {});
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "The attribution event " + name + " failed: " + failure.what());
    }
}

// The local occurrence's text for each placement.
constexpr std::array<const char*, REWARDED_AD_TYPE_COUNT> OCCURRENCE_TEXTS = {
    "Reboot", "Turret", "WelcomeBack2x", "Boost", "NotifAds", "WheelOfFortune", "Snowman"};

}  // namespace

// A new handler replaces the placement's earlier one, and an empty one unbinds it.
void RewardedAdManager::SetRewardHandler(RewardedAdType type, RewardHandler handler) {
    if (!InRange(type)) return;
    State().handlers[Slot(type)] = std::move(handler);
}

void RewardedAdManager::UseService(std::shared_ptr<Services::RewardedVideoService> service) {
    // A manager that already exists is connected here; otherwise its Start does it.
    if (service && Instance != nullptr) service->SetListener(Instance);
    State().service = std::move(service);
}

// Asks for the current runtime instead of requiring one, so without a runtime the answer is null.
Services::RewardedVideoService* RewardedAdManager::Service() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->GetExtension<AdsState>().service.get() : nullptr;
}

Services::RewardedVideoService* RewardedAdManager::RequireService() {
    AdsState& state = State();
    if (!state.service) state.service = std::make_shared<Services::LocalRewardedVideoService>();
    return state.service.get();
}

void RewardedAdManager::Start() {
    Services::RewardedVideoService* service = RequireService();
    // The listener comes before Init, so a callback raised during Init already has a receiver.
    service->SetListener(this);
    service->Init(AppKey());
    service->ValidateIntegration();
}

void RewardedAdManager::OnDestroy() {
    // The runtime's state holds the service, which can outlive this manager; left connected, it
    // would call a destroyed listener.
    if (Services::RewardedVideoService* service = Service()) service->SetListener(nullptr);
}

void RewardedAdManager::OnApplicationPause(bool paused) {
    if (Services::RewardedVideoService* service = Service()) service->OnApplicationPause(paused);
}

bool RewardedAdManager::IsAdReady() const {
    if (RemoveAds) return true;
    const Services::RewardedVideoService* service = Service();
    return service != nullptr && service->IsRewardedVideoAvailable();
}

void RewardedAdManager::ShowRewardedAd(RewardedAdType adType) {
    if (!InRange(adType)) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "Refused an ad for the unknown placement " +
                           std::to_string(static_cast<int>(adType)) + ".");
        return;
    }
    // Confirm records the reward and the close pays it within this call, so their order matters.
    // The grant is counted like a watched video, though no ad_show is sent.
    if (RemoveAds) {
        Confirm(adType);
        OnRewardedVideoAdClosed();
        return;
    }
    // With RemoveAds ruled out above, passing this check also means Service() is not null on the
    // next line.
    if (!IsAdReady()) return;
    Service()->ShowRewardedVideo(std::string(PlacementName(adType)));
}

void RewardedAdManager::OnRewardedVideoAdOpened() {
    // Sound stays paused until the close callback resumes it.
    Engine::AudioListener::SetPause(true);
    SendAttribution("ad_show");
}

void RewardedAdManager::OnRewardedVideoAdRewarded(const std::string& placementName) {
    // Refused before anything is flagged or counted: the network names only placements we asked for.
    const std::optional<RewardedAdType> placement = ParsePlacement(placementName);
    if (!placement) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "A reward for the unknown placement \"" + placementName +
                           "\" was refused.");
        return;
    }
    Confirm(*placement);
}

// Only records the reward; the payout waits for the close. A second confirmation before the close
// overwrites the pending placement, so one close pays at most one reward.
void RewardedAdManager::Confirm(RewardedAdType placement) {
    rewardPlacement = placement;
    isRewardCollectible = true;
    switch (placement) {
        case RewardedAdType::Reboot: AnalyticsManager::AdWatchRebootEvent.Fire(true, true); break;
        case RewardedAdType::Turret: AnalyticsManager::TurretAdWatchEvent.Fire(true, true); break;
        case RewardedAdType::WelcomeBack2X: AnalyticsManager::WelcomebackX2AdWatchEvent.Fire(true, true); break;
        case RewardedAdType::Boost: AnalyticsManager::AdWatchBoostEvent.Fire(true, true); break;
        // Random, WheelOfFortune and Snowman fire no watch event here, but still reach the local
        // log and the count.
        default: break;
    }
    if (auto* log = Analytics::QuillonAnalytics::Instance) {
        // These texts can differ from the placement names: Random (5) uses slot 4 and is logged as
        // NotifAds.
        log->FireLocalEvent(Analytics::LocalGameEventType::WATCH_AD, std::string(OCCURRENCE_TEXTS[Slot(placement)]));
    }
    CountWatchedAd();
    SendAttribution("ad_completed");
}

void RewardedAdManager::CountWatchedAd() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) return;
    // A milestone fires only when the returned value is exactly one of these: 10 fires the ten-ads
    // event, 11 fires nothing, and nothing fires beyond 35.
    switch (store->IncreaseInt(LocalData::WatchedAdsCount, 1)) {
        case 5: AnalyticsManager::FiveAdsWatchedEvent.Fire(); break;
        case 10: AnalyticsManager::TenAdsWatchedEvent.Fire(); break;
        case 15: AnalyticsManager::FifteenAdsWatchedEvent.Fire(); break;
        case 20: AnalyticsManager::TwentyAdsWatchedEvent.Fire(); break;
        case 25: AnalyticsManager::TwentyfiveAdsWatchedEvent.Fire(); break;
        case 30: AnalyticsManager::ThirtyAdsWatchedEvent.Fire(); break;
        case 35: AnalyticsManager::ThirtyfiveAdsWatchedEvent.Fire(); break;
        default: break;
    }
}

void RewardedAdManager::OnRewardedVideoAdClosed() {
    Engine::AudioListener::SetPause(false);
    // A video closed without a confirmation pays nothing.
    if (!isRewardCollectible) return;
    // The pending state is cleared before the handler runs. A repeated close then finds nothing to
    // pay, and a handler that at once asks for another ad does not have its new pending reward
    // wiped.
    isRewardCollectible = false;
    const RewardedAdType placement = rewardPlacement;
    rewardPlacement = RewardedAdType{};
    HandOut(placement);
}

void RewardedAdManager::HandOut(RewardedAdType placement) {
    AdsState& state = State();
    const RewardHandler& handler = state.handlers[Slot(placement)];
    if (handler) {
        handler();
        return;
    }
    // The flag is kept per placement in the runtime's state, so repeated closes do not fill the
    // log.
    if (state.reportedMissing[Slot(placement)]) return;
    state.reportedMissing[Slot(placement)] = true;
    Engine::Log::Warning(std::string(LOG_PREFIX) + "No reward is bound to the placement " +
                         std::string(PlacementName(placement)) + "; nothing was granted.");
}

void RewardedAdManager::OnRewardedVideoAdShowFailed(const std::string& error) {
    Engine::Log::Error(Engine::Text::Concat({SHOW_FAILED, error}));
}

void RewardedAdManager::OnImpressionSuccess(const Services::ImpressionData& impression) {
    // Revenue is optional; an impression without it fires no event, rather than one with a made-up
    // zero.
    if (!impression.revenue) return;
    AnalyticsManager::ImpressionSuccessEvent.Fire(impression.adNetwork, impression.adUnit, impression.instanceName,
                                                  *impression.revenue);
}

}  // namespace Ondara::Ads
