/*
 * Slides notification icons in and out of a rail and runs the timed rewarded offer shown there.
 * NotificationActivator sets an icon's flag and lists its name; every frame MoveRail moves the
 * listed icons by that flag and drops a name once its icon has slid out. The offer passes from
 * RunOfferClock to DrawOffer, then through the button, the ad and the claim panel to GiveRewardAd,
 * which pays. `reward` holds what is to be paid between those steps, and adActive stops the clock
 * while an offer waits.
 */
#include "Foundation/Notifications/NotifManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Log.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Views/CloudSaveView.h"
#include "Foundation/Views/PremiumView.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Foundation/Views/TutorialView.h"
#include "Foundation/Views/WalletView.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// The slide-in covers only a share of the remaining gap each frame and might never land exactly,
// so it stops within this distance.
constexpr float ARRIVED = 0.1f;

std::string FormatAmount(double amount) {
    using UI::Helpers::NumberFormatType;
    if (auto* formatter = UI::Helpers::NumberFormatter::Instance) return formatter->FormatNumber(amount, NumberFormatType::TYPE_2);
    // Without a formatter in the scene a local one writes the same layout.
    UI::Helpers::AmountFormatter fallback;
    return fallback.FormatNumber(amount, NumberFormatType::TYPE_2);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (Engine::Image* shown = image.Get()) shown->sprite = sprite;
}

void SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value) {
    if (Engine::UIText* shown = text.Get()) shown->text = value;
}

}  // namespace

bool NotifManager::IconsAllowed() { return TutorialView::LockedPhaseOver() && !CloudSaveView::WaitForCloudSaveNow(); }

std::vector<NotifManager::NotificationModel> NotifManager::DefaultNotifications() {
    std::vector<NotificationModel> list;
    for (const char* name :
         {"colonywarning", "transportwarning", "researchwarning", "fastforwardwarning", "doubleearningwarning",
          "dailyrewardwarning", "prestigewarning", "gemcollectorwarning", "rateuswarning", "turretnotif",
          "transitionwarning", "silotutorialwarning", "gemtutorialwarning", "gemrewardwarning", REWARD_ICON, "boosts",
          "turret"}) {
        list.push_back({name, {}, false});
    }
    return list;
}

void NotifManager::Awake() {
    // The video closes after the scene may have been reloaded: the reward
    // reaches the rail that stands then.
    RewardedAdManager::SetRewardHandler(RewardedAdType::Random, [] {
        if (Instance != nullptr) Instance->CloseRewardAdPanel();
    });
}

NotifManager::NotificationModel* NotifManager::Find(const std::string& name) {
    auto icon = std::find_if(notificationList.begin(), notificationList.end(),
                             [&name](const NotificationModel& model) { return model.name == name; });
    return icon != notificationList.end() ? &*icon : nullptr;
}

const NotifManager::NotificationModel* NotifManager::Find(const std::string& name) const {
    // The cast only shares the search; the other overload changes nothing.
    return const_cast<NotifManager*>(this)->Find(name);
}

void NotifManager::NotificationActivator(const std::string& name, bool active) {
    // Only switching on can be refused. Switching off must pass, or an icon would stay up after
    // its reason is gone.
    if (active && !IconsAllowed()) return;
    NotificationModel* icon = Find(name);
    if (icon == nullptr) return;
    icon->activated = active;
    // Switching off leaves the name listed so that MoveRail can slide the icon out. An icon called
    // back during that slide is still listed: it keeps its place and fires no second event.
    if (!active || std::find(activatedNotifs.begin(), activatedNotifs.end(), name) != activatedNotifs.end()) return;
    activatedNotifs.push_back(name);
    AnalyticsManager::NotificationDisplayedEvent.Fire(name);
}

bool NotifManager::NotifChecker(const std::string& name) const {
    const NotificationModel* icon = Find(name);
    return icon != nullptr && icon->activated;
}

void NotifManager::Update() {
    const float frameTime = Engine::Time::deltaTime();
    MoveRail(frameTime);
    RunOfferClock(frameTime);
}

void NotifManager::MoveRail(float frameTime) {
    std::size_t place = 0;
    for (auto it = activatedNotifs.begin(); it != activatedNotifs.end();) {
        // A copy, because the erase below destroys the listed string while the closing event still
        // needs the name.
        const std::string name = *it;
        NotificationModel* icon = Find(name);
        Engine::GameObject* object = icon != nullptr ? icon->notifObj.Get() : nullptr;
        Engine::RectTransform* rect = object != nullptr ? Engine::RectTransform::Of(object) : nullptr;
        if (icon != nullptr && icon->activated) {
            if (rect != nullptr) {
                Engine::Vector2 position = rect->anchoredPosition();
                // With targetPos.y 50 and a spacing of 100, places 0, 1 and 2 lie at 50, -50 and
                // -150. The height is set directly; only x is eased.
                position.y = targetPos.y - diffIconYPos * static_cast<float>(place);
                if (std::abs(position.x - targetPos.x) > ARRIVED) {
                    // At a frame time of 0.02 and a lerpSpeed of 5 a gap of 200 shrinks by 20. The
                    // limit of 1 makes a very long frame land on the target instead of passing it.
                    position.x += (targetPos.x - position.x) * std::min(1.0f, frameTime * lerpSpeed);
                }
                rect->SetAnchoredPosition(position);
                object->SetActive(true);
            }
            ++it;
            ++place;
            continue;
        }
        if (rect != nullptr && std::abs(rect->anchoredPosition().x - beginPos.x) > ARRIVED) {
            Engine::Vector2 position = rect->anchoredPosition();
            const float step = frameTime * moveSpeed;
            const float gap = beginPos.x - position.x;
            // Leaving runs at constant speed: with a step of 5 a gap of -30 moves x by -5, while a
            // gap of -3 lands exactly on beginPos.
            position.x = std::abs(gap) <= step ? beginPos.x : position.x + std::copysign(step, gap);
            rect->SetAnchoredPosition(position);
            ++it;
            // An icon on its way out still holds its place, so those below move up only once it is
            // gone.
            ++place;
            continue;
        }
        // Reached when the icon has slid out, or at once when it has no rect to move.
        if (object != nullptr) object->SetActive(false);
        it = activatedNotifs.erase(it);
        AnalyticsManager::NotificationClosedEvent.Fire(name);
    }
}

void NotifManager::RunOfferClock(float frameTime) {
    const WalletView* wallet = WalletView::Instance;
    // Up to and including OFFER_ASTRONAUTS the clock stands still, keeping the time it has.
    if (wallet == nullptr || wallet->AstronautCount() <= OFFER_ASTRONAUTS) return;
    if (timer >= timerHorizon) {
        timer = 0;
        DrawOffer();
        return;
    }
    // These conditions hold back only the counting. Once the horizon is reached, the draw follows
    // on the next frame that passes the astronaut check, even if no ad is ready then.
    if (RewardedAdManager::AdReady() && wallet->ShownMoney() > 1 && !adActive) timer += frameTime;
}

void NotifManager::DrawOffer() {
    // An odd number makes an offer; an even one only starts another wait.
    isRewarded = Engine::Random::Range(0, 100) % 2 == 1;
    // Drawn anew whether or not an offer follows. With premium both limits are one and a half
    // times as long.
    timerHorizon = PremiumView::PremiumActive() ? Engine::Random::Range(135.0f, 225.0f) : Engine::Random::Range(90.0f, 150.0f);
    if (!isRewarded) return;
    ComputeReward();
    NotificationActivator(REWARD_ICON, true);
    // Also when the icon was refused: the clock then waits for the next scene.
    adActive = true;
}

// Runs when the offer appears and again when its panel opens. The second draw replaces the first
// in kind and amount, so the icon's figures are not binding: the panel's are what GiveRewardAd
// pays.
void NotifManager::ComputeReward() {
    const bool premium = PremiumView::PremiumActive();
    const WalletView* wallet = WalletView::Instance;
    const double moneyPerSec = wallet != nullptr ? wallet->MoneyPerSecond() : 0;
    // Money is by far the likelier kind, as only draws up to 200 give gems.
    if (Engine::Random::Range(0, 1000) > 200) {
        rewardedIsDiamond = false;
        // An income of 10 per second with draws of 300 and 5500 gives 8500, which premium lowers
        // to 6800. Without income the second draw alone is the reward.
        bigPrice = moneyPerSec * Engine::Random::Range(200.0f, 400.0f) + Engine::Random::Range(5000, 6000);
        if (premium) bigPrice = std::floor(static_cast<float>(bigPrice) * 0.8f);
    } else {
        rewardedIsDiamond = true;
        bigPrice = Engine::Random::Range(20, 75);
        // A draw of 50 becomes 32.5 and is cut to 32.
        if (premium) bigPrice = std::floor(static_cast<float>(bigPrice) * 0.65f);
    }
    reward = Ads::Reward(rewardedIsDiamond ? Ads::RewardType::Gem : Ads::RewardType::Money, bigPrice);
    ManagerCalls::PlaySound("rewardcoming");
    // Only the text is half a unit lower; `reward` keeps the full bigPrice.
    const std::string amount = FormatAmount(bigPrice - 0.5);
    SetText(rewardedAdsMoneyText, amount);
    SetText(shuttleAdsMoneyText, amount);
    ShowRewardLook();
}

void NotifManager::ShowRewardLook() {
    const bool gem = rewardedIsDiamond;
    for (const auto& icon : moneyIcons) SetSprite(icon, gem ? gemSprite : moneySprite);
    for (const auto& icon : vaultIcons) SetSprite(icon, gem ? piggyGreenSprite : piggyYellowSprite);
    const std::vector<std::string>& looks = gem ? greenIcons : yellowIcons;
    // Stops at the shorter list, so an icon without a matching look keeps its sprite.
    for (std::size_t i = 0; i < changeableIcons.size() && i < looks.size(); ++i) SetSprite(changeableIcons[i], looks[i]);
    SetSprite(rewardedIcon, gem ? rewardedGemSprite : rewardedMoneySprite);
    SetSprite(rewardedClaimIcon, gem ? rewardedClaimGemSprite : rewardedClaimMoneySprite);
}

void NotifManager::NotifRewardButton() {
    // Lets the offer clock count again, from the zero that was set before the draw.
    adActive = false;
    NotificationActivator(REWARD_ICON, false);
    ComputeReward();
    ManagerCalls::PlaySound("rewardopening");
    ManagerCalls::OpenScene(REWARD_PANEL, 0, true);
    AnalyticsManager::RewardedAdPanelOpenEvent.Fire(rewardedIsDiamond ? 2 : 1);
}

void NotifManager::RewardedButton() {
    // Nothing is paid here; the ad type ties this call to the handler registered in Awake.
    if (RewardedAdManager::Instance != nullptr) RewardedAdManager::Instance->ShowRewardedAd(RewardedAdType::Random);
}

// Leads to the claim without paying: `reward` stays set until GiveRewardAd takes it.
void NotifManager::CloseRewardAdPanel() {
    ManagerCalls::CloseAllScenes();
    if (Engine::GameObject* panel = shuttleClaimPanel.Get()) panel->SetActive(true);
}

void NotifManager::GiveRewardAd() {
    // A second tap or a replayed claim finds nothing to pay.
    if (!reward) return;
    const Ads::Reward paid = *reward;
    // Emptied before any effect starts, so a call arriving during the payout already finds
    // nothing; the copy above keeps the values for the rest of the method.
    reward.reset();
    const Analytics::ResourceSource source("rewarded_ad", "rewarded_ad");
    const Engine::Vector3 origin = Engine::Vector3::zero();
    RewardEffectView* effect = RewardEffectView::Instance;
    if (effect == nullptr) {
        Engine::Log::Warning("[NotifManager] No reward effect in the scene; the offer's reward is lost.");
    } else if (paid.Type == Ads::RewardType::Gem) {
        effect->GiveGemWithAnimation(paid.Value, origin, source, false);
    } else {
        effect->GiveMoneyWithAnimation(paid.Value, origin, source);
    }
    AnalyticsManager::RandomRewardedAdWatchEvent.Fire(paid.Type == Ads::RewardType::Gem ? "gem" : "money", paid.Value);
    // Comes on top of the offer, whether that was money or gems.
    if (effect != nullptr) effect->GiveGemWithAnimation(COLLECTOR_GEMS, origin, source, true);
    ManagerCalls::PlaySound("news1");
    ManagerCalls::CloseAllScenes();
}

}  // namespace Ondara
