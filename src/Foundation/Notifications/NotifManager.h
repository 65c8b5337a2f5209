#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Ads/RewardedAdType.h"

namespace Ondara {

// The rail of notification icons at the screen's edge: features ask for their
// icon and withdraw it by name; wanted icons slide in and stack in arrival
// order, withdrawn ones slide out and the rest move up. Icons are refused
// until the tutorial's locked phase is over and the cloud-save check has
// settled. Also runs the random rewarded-ad offer: once the colony has more
// than 150 astronauts a "rewardvideo" icon now and then offers money or gems
// for a video.
class NotifManager : public Engine::SceneSingleton<NotifManager> {
public:
    struct NotificationModel {
        std::string name;
        Engine::Ref<Engine::GameObject> notifObj;  // the icon on the rail
        bool activated = false;                    // the icon is wanted
    };

    static constexpr const char* REWARD_ICON = "rewardvideo";
    static constexpr const char* REWARD_PANEL = "rewarded";
    static constexpr float OFFER_ASTRONAUTS = 150;
    static constexpr float FIRST_HORIZON_SECONDS = 30;
    static constexpr double COLLECTOR_GEMS = 25;

    std::vector<NotificationModel> notificationList = DefaultNotifications();
    float timer = 0;
    float timerHorizon = FIRST_HORIZON_SECONDS;
    std::optional<Ads::Reward> reward;
    bool isRewarded = false;
    double bigPrice = 0;
    bool adActive = false;
    Engine::Ref<Engine::GameObject> shuttleClaimPanel;
    // The offer panel's and the claim panel's reward icon, each with its gem and money look.
    Engine::Ref<Engine::Image> rewardedIcon;
    std::string rewardedGemSprite;
    std::string rewardedMoneySprite;
    Engine::Ref<Engine::Image> rewardedClaimIcon;
    std::string rewardedClaimGemSprite;
    std::string rewardedClaimMoneySprite;
    Engine::Ref<Engine::UIText> rewardedAdsMoneyText;
    Engine::Ref<Engine::UIText> shuttleAdsMoneyText;
    // The claim animation's pictures in their money (yellow) and gem (green) looks.
    std::vector<Engine::Ref<Engine::Image>> moneyIcons;
    std::string moneySprite;
    std::string gemSprite;
    std::vector<Engine::Ref<Engine::Image>> vaultIcons;
    std::string piggyYellowSprite;
    std::string piggyGreenSprite;
    std::vector<Engine::Ref<Engine::Image>> changeableIcons;
    std::vector<std::string> yellowIcons;
    std::vector<std::string> greenIcons;
    // Anchored positions on the rail: where icons wait off screen, where the first one stands.
    Engine::Vector2 beginPos;
    Engine::Vector2 targetPos;
    float diffIconYPos = 105;
    float lerpSpeed = 10;
    float moveSpeed = 1000;
    // The names of the icons on the rail, in arrival order.
    std::vector<std::string> activatedNotifs;
    bool rewardedIsDiamond = false;

    void NotificationActivator(const std::string& name, bool active);
    bool NotifChecker(const std::string& name) const;
    // The "rewardvideo" icon's tap (also a push notification about the offer).
    void NotifRewardButton();
    // The offer panel's watch button.
    void RewardedButton();
    // The reward of the random placement: the claim panel comes up.
    void CloseRewardAdPanel();
    // The claim button: pays the pending reward; without one it does nothing.
    void GiveRewardAd();

    static std::vector<NotificationModel> DefaultNotifications();
    // Whether the rail takes icons now: nothing distracts a new player, or one
    // deciding about a cloud copy; an icon switched on meanwhile is dropped.
    static bool IconsAllowed();

protected:
    void Awake() override;
    void Update() override;

private:
    NotificationModel* Find(const std::string& name);
    const NotificationModel* Find(const std::string& name) const;
    void MoveRail(float frameTime);
    void RunOfferClock(float frameTime);
    void DrawOffer();
    void ComputeReward();
    void ShowRewardLook();
};

}  // namespace Ondara
