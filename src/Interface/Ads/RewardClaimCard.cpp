/*
 * Builds the claim card shared by the reward screens, and the delayed call that reveals its
 * button. The card is returned with both its panel and its claim button hidden: showing the panel
 * is left to the caller's side, and a RevealAfter added to that panel then makes the button
 * visible through its callback.
 */
#include "Interface/Ads/RewardClaimCard.h"

#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

// Over the panels: the claim comes after every panel has closed.
constexpr int CLAIM_SORTING_ORDER = 40;

}  // namespace

// Returns the box, not the button; callers that need the Engine::Button fetch it from the box's
// object with GetComponent.
Engine::RectTransform* ActionButton(const std::string& name, Engine::RectTransform* parent, float y, const std::string& key,
                                    Engine::Color color, std::function<void()> tap) {
    auto* rect = MakeBox(name, parent, 0, y, 520, 130);
    AddImage(rect, color, 65);
    KeyLabel("Label", rect, key, 0, 0, 480, 90, 48, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    TapButton(rect, std::move(tap));
    return rect;
}

RewardClaimCard BuildRewardClaimCard(const std::string& canvasName, const std::string& panelName, const std::string& sprite,
                                     const std::function<std::function<void()>(Engine::GameObject* panel)>& wire) {
    RewardClaimCard card;
    auto* canvas = MakeCanvas(canvasName, CLAIM_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    card.panel = MakeStretched(panelName, canvas);
    // Black at 170 of 255, so about a third of the picture behind shows through.
    AddImage(card.panel, Engine::Color::FromBytes(0, 0, 0, 170));
    auto* box = MakeBox("Card", card.panel, 0, 0, 900, 900);
    AddImage(box, Engine::Color::FromBytes(22, 30, 64, 245), 48);
    KeyLabel("Title", box, "rewarded_ad_arrived", 0, 340, 820, 100, 56, HudIcons::TEXT,
          TextAlign::CENTER, true);
    AddImage(MakeBox("Glow", box, 0, 80, 400, 400), PanelLook::DISK, 200, false);
    card.icon = Icon("RewardIcon", box, sprite, 0, 100, 240);
    card.amount = Label("Amount", box, "", 0, -170, 800, 110, 88, HudIcons::GOLD, TextAlign::CENTER, true);
    // wire runs here, once, when the panel already exists: it can add a component to the panel and
    // return a tap that uses it.
    card.claimButton = ActionButton("ClaimButton", box, -340, "rewarded_ad_claim",
                                    HudIcons::ACCENT, wire(card.panel->gameObject()));
    card.claimButton->gameObject()->SetActive(false);
    card.panel->gameObject()->SetActive(false);
    return card;
}

void RevealAfter::OnEnable() {
    Invoke([this] {
        // reveal is read when the delay ends, not when the object is shown, so it can be assigned
        // after AddComponent; an empty one is skipped.
        if (reveal) reveal();
    }, DELAY_SECONDS);
}

}  // namespace Ondara
