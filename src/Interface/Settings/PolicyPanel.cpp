/*
 * Puts the consent text and the agree button on the "Background" child of the "policy" panel. If
 * the navigator, the scene, its panel object or that child is absent, nothing is added. Both texts
 * are created empty and get their words from a localization key.
 */
#include "Interface/Settings/PolicyPanel.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Links/RichTextLinkOpener.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"

namespace Ondara {

using namespace Engine::UIFactory;

void FillPolicyPanel(const PanelsScene& panels) {
    if (panels.navigator == nullptr) return;
    const GameSceneManager::Scene policy = panels.navigator->GetScene("policy");
    Engine::GameObject* panel = policy ? policy->panelObject.Get() : nullptr;
    Engine::Transform* card = panel != nullptr ? panel->transform()->Find("Background") : nullptr;
    if (card == nullptr) return;
    auto* cardRect = Engine::RectTransform::Of(card->gameObject());

    auto* text = Localization::Display::ShowKey(AddText(MakeBox("ConsentText", cardRect, 0, 120, 420, 300), "", 30, Engine::Color::white()),
                                                "consent_desc");
    // The policy's name in it links to the policy.
    text->gameObject()->AddComponent<RichTextLinkOpener>();
    auto* buttonRect = MakeBox("AgreeButton", cardRect, 0, -200, 260, 90);
    AddImage(buttonRect, Engine::Color::FromBytes(255, 170, 40), 24);
    // The label's box has the button's own 260 x 90 size and sits at its centre, so the text is
    // centred on the button.
    Localization::Display::ShowKey(AddText(MakeBox("Label", buttonRect, 0, 0, 260, 90), "", 34, Engine::Color::FromBytes(16, 20, 40)),
                                   "accept");
    auto* button = buttonRect->gameObject()->AddComponent<Engine::Button>();
    // The wallet is looked up at the tap, not captured, so the panel can be built before it
    // exists; a tap without one does nothing.
    button->onClick.AddListener([] {
        if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->policyAgreeButton();
    });
}

}  // namespace Ondara
