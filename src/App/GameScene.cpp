#include "App/GameScene.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Views/DeployButtonView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Links/RichTextLinkOpener.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationUIManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Interface/InterfaceSceneBuilder.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "Network/NetworkSceneBuilder.h"
#include "Tasks/TasksSceneBuilder.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/WorldSceneBuilder.h"

namespace Ondara::App {

using namespace Engine::UIFactory;

namespace {

// The privacy-policy panel: the consent text and the agree button the wallet
// waits for before game time runs.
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
    Localization::Display::ShowKey(AddText(MakeBox("Label", buttonRect, 0, 0, 260, 90), "", 34, Engine::Color::FromBytes(16, 20, 40)),
                                   "accept");
    auto* button = buttonRect->gameObject()->AddComponent<Engine::Button>();
    button->onClick.AddListener([] {
        if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->policyAgreeButton();
    });
}

// The desktop's deploy key: each press of the space bar (and each repeat
// while held) asks the wallet for one astronaut, as a tap on the HUD's button
// does, and not while the button is locked.
class DeployKey : public Engine::Behaviour {
protected:
    void Update() override {
        AnimalCreator* wallet = AnimalCreator::Instance;
        if (wallet == nullptr || !Engine::Input::GetKeyDown(Engine::Key::SPACE)) return;
        if (const DeployButtonView* button = DeployButtonView::Instance;
            button != nullptr && (button->disabledByTutorial || button->specialAstronautButton)) {
            return;
        }
        wallet->astroCreateNum += 1;
        wallet->timer2 = 1;
    }
};

// A completed rocket trip raises the multiplier unless the tutorial runs its first step.
bool TripRaisesMultiplier() {
    const auto* tutorial = Tasks::Tutorial::TutorialManager::Instance;
    return tutorial == nullptr || tutorial->currentTutorialIndex > 0 || tutorial->disableTutorial;
}

// What a language change refreshes beyond the text elements. The shop's
// prices join once its item manager is in the scene.
void WireLanguageRefresh() {
    auto* refresher = Engine::GameObject::Create("LocalizationUIManager")->AddComponent<Localization::LocalizationUIManager>();
    refresher->popupOwnersReady = [] {
        return ResearchManager::Instance != nullptr && EpicResearchManager::Instance != nullptr &&
               GameColoniesManager::Instance != nullptr && ShippingManager::Instance != nullptr;
    };
    refresher->popupRefreshers = {
        [] { if (ResearchManager::Instance != nullptr) ResearchManager::Instance->RefreshLanguage(); },
        [] { if (EpicResearchManager::Instance != nullptr) EpicResearchManager::Instance->RefreshLanguage(); },
        [] { if (GameColoniesManager::Instance != nullptr) GameColoniesManager::Instance->RefreshLanguage(); },
    };
}

}  // namespace

void BuildGameScene() {
    // Each subsystem adds its own part, lowest first: the economy finds its
    // panels through the navigator, and the world hands the wallet its rocket.
    const PanelsScene panels = AddFoundationToGameScene();
    AddEconomyToGameScene(WorldFigureParts());
    AddWorldToGameScene();
    if (RocketAnimation::Instance != nullptr) RocketAnimation::Instance->tripRaisesMultiplier = TripRaisesMultiplier;
    AddInterfaceToGameScene(panels);
    Engine::GameObject::Create("Deploy Key")->AddComponent<DeployKey>();
    AddLiveOpsToGameScene();
    AddTasksToGameScene();
    Network::AddNetworkToGameScene();
    FillPolicyPanel(panels);
    WireLanguageRefresh();
}

}  // namespace Ondara::App
