#include "Interface/Ads/RewardedPanelBuild.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Ads/RewardAdUIController.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Notifications/NotifManager.h"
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

// Over the panels: the claim comes after every panel has closed.
constexpr int CLAIM_SORTING_ORDER = 40;
constexpr float CLAIM_BUTTON_DELAY = 0.6f;

// The watch button can only be pressed while a video is ready.
class WatchButtonState : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;

protected:
    void Update() override {
        if (Engine::Button* shown = button.Get()) shown->SetInteractable(RewardedAdManager::AdReady());
    }
};

// The claim panel's button comes up a moment after the panel, as its animation would bring it.
class ClaimButtonReveal : public Engine::Behaviour {
public:
    Engine::Ref<Ads::RewardAdUIController> controller;

protected:
    void OnEnable() override {
        Engine::Ref<Ads::RewardAdUIController> target = controller;
        Invoke([target] {
            if (Ads::RewardAdUIController* c = target.Get()) c->ShowShuttleClaimButton();
        }, CLAIM_BUTTON_DELAY);
    }
};

RectTransform* ActionButton(const std::string& name, RectTransform* parent, float y, const std::string& text,
                            Engine::Color color, std::function<void()> tap) {
    auto* rect = MakeBox(name, parent, 0, y, 520, 130);
    AddImage(rect, color, 65);
    Label("Label", rect, text, 0, 0, 480, 90, 48, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    TapButton(rect, std::move(tap));
    return rect;
}

void BuildOfferPanel(GameSceneManager& navigator, NotifManager& rail) {
    const PanelContent card = PanelContentRoot(navigator, NotifManager::REWARD_PANEL, "RewardedContent");
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    Label("Title", root, LocalizationFacade::GetText("rewarded_ad_title"), 0, top - 80, 860, 90, 60, HudIcons::TEXT,
          TextAlign::CENTER, true);
    Label("Explain", root, LocalizationFacade::GetText("rewarded_ad_desc"), 0, top - 190, 860, 110, 36,
          PanelLook::SOFT_TEXT, TextAlign::CENTER);
    AddImage(MakeBox("Glow", root, 0, 90, 420, 420), PanelLook::DISK, 210, false);
    rail.rewardedIcon = Icon("RewardIcon", root, HudIcons::COIN, 0, 110, 260);
    rail.rewardedAdsMoneyText = Label("Amount", root, "", 0, -180, 800, 120, 96, HudIcons::GOLD, TextAlign::CENTER, true);
    auto* watch = ActionButton("WatchButton", root, -420, LocalizationFacade::GetText("rewarded_ad_watch"), PanelLook::BUY, [] {
        if (NotifManager::Instance != nullptr) NotifManager::Instance->RewardedButton();
    });
    Icon("Video", watch, HudIcons::VIDEO, -200, 0, 80);
    watch->gameObject()->AddComponent<WatchButtonState>()->button = watch->gameObject()->GetComponent<Engine::Button>();
    rail.rewardedGemSprite = HudIcons::GEM;
    rail.rewardedMoneySprite = HudIcons::COIN;
}

void BuildClaimPanel(NotifManager& rail) {
    auto* canvas = MakeCanvas("RewardClaimCanvas", CLAIM_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = MakeStretched("ShuttleClaimPanel", canvas);
    AddImage(panel, Engine::Color::FromBytes(0, 0, 0, 170));
    auto* card = MakeBox("Card", panel, 0, 0, 900, 900);
    AddImage(card, Engine::Color::FromBytes(22, 30, 64, 245), 48);
    Label("Title", card, LocalizationFacade::GetText("rewarded_ad_arrived"), 0, 340, 820, 100, 56, HudIcons::TEXT,
          TextAlign::CENTER, true);
    AddImage(MakeBox("Glow", card, 0, 80, 400, 400), PanelLook::DISK, 200, false);
    rail.rewardedClaimIcon = Icon("RewardIcon", card, HudIcons::COIN, 0, 100, 240);
    rail.shuttleAdsMoneyText = Label("Amount", card, "", 0, -170, 800, 110, 88, HudIcons::GOLD, TextAlign::CENTER, true);
    rail.rewardedClaimGemSprite = HudIcons::GEM;
    rail.rewardedClaimMoneySprite = HudIcons::COIN;
    rail.moneySprite = HudIcons::COIN;
    rail.gemSprite = HudIcons::GEM;

    auto* controller = panel->gameObject()->AddComponent<Ads::RewardAdUIController>();
    Engine::Ref<Ads::RewardAdUIController> target(controller);
    auto* claim = ActionButton("ClaimButton", card, -340, LocalizationFacade::GetText("rewarded_ad_claim"), HudIcons::ACCENT, [target] {
        if (Ads::RewardAdUIController* c = target.Get()) c->ClaimAdReward();
    });
    controller->shuttleClaimPanel = panel->gameObject();
    controller->shuttleClaimButton = claim->gameObject()->GetComponent<Engine::Button>();
    claim->gameObject()->SetActive(false);
    panel->gameObject()->AddComponent<ClaimButtonReveal>()->controller = target;
    panel->gameObject()->SetActive(false);
    rail.shuttleClaimPanel = panel->gameObject();
}

}  // namespace

void BuildRewardedPanels(GameSceneManager& navigator) {
    NotifManager* rail = NotifManager::Instance;
    if (rail == nullptr) return;
    BuildOfferPanel(navigator, *rail);
    BuildClaimPanel(*rail);
}

}  // namespace Ondara
