/*
 * Builds the two screens of the rewarded offer and stores their icons, labels and sprites in the
 * notification rail, which must therefore exist first. The offer panel shows the reward and a
 * watch button that calls the rail's RewardedButton. The claim panel sits on its own canvas with a
 * RewardAdUIController, whose button is revealed a moment after the panel is shown and then claims
 * the reward. Both screens write to the same rail, each to its own fields.
 */
#include "Interface/Ads/RewardedPanelBuild.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Ads/RewardAdUIController.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Ads/RewardClaimCard.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;

// The watch button can only be pressed while a video is ready.
class WatchButtonState : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;

protected:
    // Asked again on each update, so the button follows a video that becomes ready, or stops being
    // ready, while the panel is open.
    void Update() override {
        if (Engine::Button* shown = button.Get()) shown->SetInteractable(RewardedAdManager::AdReady());
    }
};

void BuildOfferPanel(GameSceneManager& navigator, NotifManager& rail) {
    const PanelContent card = PanelContentRoot(navigator, NotifManager::REWARD_PANEL, "RewardedContent");
    // A missing content root ends only the offer panel; BuildRewardedPanels still goes on to the
    // claim panel.
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    KeyLabel("Title", root, "rewarded_ad_title", 0, top - 80, 860, 90, 60, HudIcons::TEXT,
          TextAlign::CENTER, true);
    KeyLabel("Explain", root, "rewarded_ad_desc", 0, top - 190, 860, 110, 36,
          PanelLook::SOFT_TEXT, TextAlign::CENTER);
    AddImage(MakeBox("Glow", root, 0, 90, 420, 420), PanelLook::DISK, 210, false);
    rail.rewardedIcon = Icon("RewardIcon", root, HudIcons::COIN, 0, 110, 260);
    rail.rewardedAdsMoneyText = Label("Amount", root, "", 0, -180, 800, 120, 96, HudIcons::GOLD, TextAlign::CENTER, true);
    // The rail is looked up at the tap instead of being captured, so a tap after it is gone does
    // nothing.
    auto* watch = ActionButton("WatchButton", root, -420, "rewarded_ad_watch", PanelLook::BUY, [] {
        if (NotifManager::Instance != nullptr) NotifManager::Instance->RewardedButton();
    });
    Icon("Video", watch, HudIcons::VIDEO, -200, 0, 80);
    watch->gameObject()->AddComponent<WatchButtonState>()->button = watch->gameObject()->GetComponent<Engine::Button>();
    rail.rewardedGemSprite = HudIcons::GEM;
    rail.rewardedMoneySprite = HudIcons::COIN;
}

void BuildClaimPanel(NotifManager& rail) {
    // Filled in by the wire callback, which BuildRewardClaimCard runs before it returns; from then
    // on the pointer is set. Capturing it by reference is fine for that reason, as the callback is
    // not used after this call.
    Ads::RewardAdUIController* controller = nullptr;
    const RewardClaimCard card = BuildRewardClaimCard("RewardClaimCanvas", "ShuttleClaimPanel", HudIcons::COIN,
                                                      [&controller](Engine::GameObject* panel) -> std::function<void()> {
        controller = panel->AddComponent<Ads::RewardAdUIController>();
        Engine::Ref<Ads::RewardAdUIController> target(controller);
        // The tap outlives this function, so it takes its own copy of the Ref and not the local
        // pointer.
        return [target] {
            if (Ads::RewardAdUIController* c = target.Get()) c->ClaimAdReward();
        };
    });
    // The plain pointer is enough here: the controller and this RevealAfter are components of the
    // same panel object. The pointer is copied, since the local variable is gone when the delay
    // ends.
    card.panel->gameObject()->AddComponent<RevealAfter>()->reveal = [controller] { controller->ShowShuttleClaimButton(); };
    // The controller and the rail both keep the panel: the controller beside its claim button, the
    // rail beside the icon and amount label.
    controller->shuttleClaimPanel = card.panel->gameObject();
    controller->shuttleClaimButton = card.claimButton->gameObject()->GetComponent<Engine::Button>();
    rail.shuttleClaimPanel = card.panel->gameObject();
    rail.rewardedClaimIcon = card.icon;
    rail.shuttleAdsMoneyText = card.amount;
    rail.rewardedClaimGemSprite = HudIcons::GEM;
    rail.rewardedClaimMoneySprite = HudIcons::COIN;
    rail.moneySprite = HudIcons::COIN;
    rail.gemSprite = HudIcons::GEM;
}

}  // namespace

void BuildRewardedPanels(GameSceneManager& navigator) {
    NotifManager* rail = NotifManager::Instance;
    // Without a rail there is nothing to hold the icons and labels, so neither panel is built.
    if (rail == nullptr) return;
    BuildOfferPanel(navigator, *rail);
    BuildClaimPanel(*rail);
}

}  // namespace Ondara
