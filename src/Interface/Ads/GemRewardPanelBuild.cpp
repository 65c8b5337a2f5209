/*
 * Builds the first gem reward's panel and the separate chest card that follows it, and ties both
 * to one GemRewardUIController on the panel's content. The open button closes the panels and shows
 * the chest; showing it starts RevealAfter, which brings up the claim button, whose tap pays the
 * gems.
 */
#include <functional>
#include <string>

#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Ads/GemRewardUIController.h"
#include "Interface/Ads/RewardClaimCard.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

}  // namespace

void BuildGemRewardPanel(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "gem reward", "GemRewardContent");
    // Without a content root nothing is built, the chest included.
    if (card.root == nullptr) return;
    const float top = card.height / 2;
    auto* controller = card.root->gameObject()->AddComponent<GemRewardUIController>();
    // The callbacks below hold this Ref because the chest sits on a canvas of its own and its
    // buttons could outlive the controller.
    Engine::Ref<GemRewardUIController> target(controller);
    KeyLabel("Title", card.root, "gemreward_title", 0, top - 80, 860, 90, 60, HudIcons::TEXT,
          TextAlign::CENTER, true);
    KeyLabel("Explain", card.root, "gemreward_desc", 0, top - 190, 860, 110, 36,
          PanelLook::SOFT_TEXT, TextAlign::CENTER);
    AddImage(MakeBox("Glow", card.root, 0, 60, 420, 420), PanelLook::DISK, 210, false);
    Icon("Gem", card.root, HudIcons::GEM, 0, 70, 260);
    ActionButton("OpenButton", card.root, -420, "gemreward_open", HudIcons::ACCENT, [target] {
        if (GemRewardUIController* c = target.Get()) c->CloseGemRewardPanel();
    });

    const RewardClaimCard chest = BuildRewardClaimCard("GemChestCanvas", "ChestClaimPanel", HudIcons::GEM,
                                                       [target](Engine::GameObject*) -> std::function<void()> {
        return [target] {
            if (GemRewardUIController* c = target.Get()) c->GiveGemReward();
        };
    });
    // This chest shows no figure: the shared card builds the label empty, and it is hidden here.
    chest.amount->gameObject()->SetActive(false);
    chest.panel->gameObject()->AddComponent<RevealAfter>()->reveal = [target] {
        if (GemRewardUIController* c = target.Get()) c->ShowClaimButton();
    };
    controller->chestClaimPanel = chest.panel->gameObject();
    controller->claimButton = chest.claimButton->gameObject()->GetComponent<Engine::Button>();
}

}  // namespace Ondara
