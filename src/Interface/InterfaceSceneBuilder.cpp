/*
 * Assembles the game interface in one pass over the panels scene it is given. The HUD comes first,
 * because the steps that adopt the multiplier widget, bind the astronaut counter and add the
 * shines look up objects the HUD builders made. The panels that need the navigator follow, then
 * the frame, the overlay's closer, settings, policy and the info popup. Last, the story code is
 * connected to the badges and the HUD parts. The tap handlers and the story callback hold Refs and
 * check them when they run.
 */
#include "Interface/InterfaceSceneBuilder.h"

#include "Economy/Planets/StoryManager.h"
#include "Economy/Planets/StorySeams.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Interface/Galaxy/GalaxyMapBuild.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/DeployKey.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/InfoSheets.h"
#include "Interface/Hud/MenuButtons.h"
#include "Interface/Hud/WarningNotif.h"
#include "Interface/Ads/DesktopAdPanel.h"
#include "Interface/Ads/GemRewardUIController.h"
#include "Interface/Ads/RewardedPanelBuild.h"
#include "Interface/Colonies/ColonyPanelBuild.h"
#include "Interface/Components/Shiner.h"
#include "Interface/FastForward/FastForwardPanelBuild.h"
#include "Interface/RateUs/RateUsPanelBuild.h"
#include "Interface/Info/InfoPopupBuild.h"
#include "Interface/Research/ResearchPanelBuild.h"
#include "Interface/Research/RocketPanelBuild.h"
#include "Interface/Settings/PolicyPanel.h"
#include "Interface/Settings/SettingsPanels.h"
#include "Interface/Shipping/ShippingPanelBuild.h"
#include "Interface/Silo/SolarPanelBuild.h"
#include "World/WelcomeBack/WelcomeBackPopup.h"
#if ONDARA_DEV_BUILD
#include "Interface/Cheats/CheatsSceneBuild.h"
#endif

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;

// The world's rocket multiplier widget joins the HUD under its top rows (it
// is laid out at one unit per pixel; the HUD's units are half a pixel).
void AdoptMultiplierWidget(const HudScene& hud) {
    // The wallet knows only the widget's text, so the widget is reached as that text's parent. If
    // a link of this chain is missing, the widget stays where it is.
    const AnimalCreator* wallet = AnimalCreator::Instance;
    Engine::GameObject* text = wallet != nullptr ? wallet->astroMultiplierText.Get() : nullptr;
    Engine::Transform* widget = text != nullptr ? text->transform()->parent() : nullptr;
    if (widget == nullptr || hud.topHud == nullptr) return;
    // The new parent comes first, since the anchors and the position below are measured against
    // it.
    widget->SetParent(hud.topHud->transform(), false);
    auto* rect = Engine::RectTransform::Of(widget->gameObject());
    // Both anchors are the middle of the parent's top edge, so the widget hangs 356 units below
    // that edge whatever the parent's height.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, -356});
    widget->SetLocalScale({1.4f, 1.4f, 1});
    // A tap on the multiplier explains it.
    if (hud.menu != nullptr) {
        // The button gets its taps through this image; with raycasts off they would pass through
        // the widget.
        if (auto* backing = widget->gameObject()->GetComponent<Engine::Image>()) backing->raycastTarget = true;
        Engine::Ref<MenuButtons> menu(hud.menu);
        HudBuild::TapButton(rect, [menu] {
            if (MenuButtons* m = menu.Get()) m->CountdownOpen();
        });
    }
}

// The astronaut counter explains what astronauts do.
void BindAstronautInfo(const HudScene& hud) {
    // Found by its object name: if the pill is renamed where the top HUD is built, the counter
    // loses its tap without an error.
    Engine::Transform* pill = hud.topHud != nullptr ? hud.topHud->transform()->Find("Astronauts") : nullptr;
    if (pill == nullptr || hud.menu == nullptr) return;
    if (auto* rim = pill->gameObject()->GetComponent<Engine::Image>()) rim->raycastTarget = true;
    Engine::Ref<MenuButtons> menu(hud.menu);
    HudBuild::TapButton(Engine::RectTransform::Of(pill->gameObject()), [menu] {
        if (MenuButtons* m = menu.Get()) m->AstroMultiOpen();
    });
}

// One global shiner sets the beat every shine on screen sweeps to; it draws
// nothing itself. The shop button shines.
void AddShines(const HudScene& hud) {
    auto* clock = MakeBox("ShineClock", hud.hudCanvas, 0, 0, 0, 0);
    clock->gameObject()->AddComponent<Shiner>()->isGlobal = true;
    // Also a lookup by name; without the bar or the button only the shine is left out.
    if (Engine::Transform* shop = hud.bottomBar != nullptr ? hud.bottomBar->transform()->Find("ShopButton") : nullptr) {
        auto* shiner = shop->gameObject()->AddComponent<Shiner>();
        shiner->brightness = 0.35f;
    }
}

}  // namespace

HudScene AddInterfaceToGameScene(const PanelsScene& panels) {
    // The icons come first because the builders below refer to their pictures by HudIcons ids.
    HudIcons::RegisterAll();
    ShowWelcomeBackPictures(HudIcons::GEM, HudIcons::ASTRONAUT);
    HudScene hud;
    hud.hudCanvas = panels.hudCanvas;
    // Without a HUD canvas the scene gets no interface: the caller receives a HudScene with a null
    // hudCanvas, and neither the warnings nor the info popup exist.
    if (hud.hudCanvas == nullptr) return hud;
    hud.hudCanvas->gameObject()->AddComponent<CanvasScaleFactor>();

    // Created before the HUD because the notification rail and the galaxy map both take it by
    // reference.
    auto* warnings = Engine::GameObject::Create("WarningNotif")->AddComponent<WarningNotif>();
    BuildTopHud(hud);
    BuildNotificationRail(hud, *warnings);
    BuildBottomHud(hud);
    // These three read pointers in hud that the builders above fill in. Moved ahead of them they
    // would find null and skip their work without a message.
    AdoptMultiplierWidget(hud);
    BindAstronautInfo(hud);
    AddShines(hud);
    BuildGalaxyMap(hud, *warnings);

    // Without a navigator these panels are left out, while the steps below still run.
    if (panels.navigator != nullptr) {
        BuildResearchPanel(*panels.navigator);
        BuildRocketPanel(*panels.navigator);
        BuildColonyPanels(*panels.navigator);
        BuildShippingPanels(*panels.navigator);
        BuildSolarPanelPanel(*panels.navigator);
        BuildRewardedPanels(*panels.navigator);
        BuildRateUsPanel(*panels.navigator);
        BuildGemRewardPanel(*panels.navigator);
        BuildFastForwardPanels(*panels.navigator);
        InfoSheets::Build();
    }
    DesktopAdPanel::Build();

    auto* frame = Engine::GameObject::Create("MainUIController")->AddComponent<MainUIController>();
    frame->hudUi = hud.hudCanvas->gameObject();
    // The frame's panelsUi stays unset when there is no panels canvas.
    if (panels.panelsCanvas != nullptr) frame->panelsUi = panels.panelsCanvas->gameObject();

    // A tap on the dark overlay around an open panel closes it.
    if (GameSceneManager* navigator = panels.navigator; navigator != nullptr && navigator->closeOverlay) {
        Engine::GameObject* overlay = navigator->closeOverlay->gameObject();
        auto* closer = overlay->AddComponent<OverlayCloser>();
        Engine::Ref<OverlayCloser> target(closer);
        // The overlay object itself becomes the button, and without a transition a press doesn't
        // change its dark tint.
        auto* button = overlay->AddComponent<Engine::Button>();
        button->transition = Engine::Selectable::Transition::NONE;
        button->onClick.AddListener([target] {
            if (OverlayCloser* c = target.Get()) c->ClosePanels();
        });
    }

    AddSettingsPanels(panels.settings);
    FillPolicyPanel(panels);
    // The returned manager isn't kept: users such as BasicInfoButton reach it through
    // InfoPanelManager::Instance.
    AddInfoPopup();
#if ONDARA_DEV_BUILD
    AddCheatsToGameScene(hud.hudCanvas);
#endif
    Engine::GameObject::Create("Deploy Key")->AddComponent<DeployKey>();

    // Five seconds into the scene the planet asks for the daily reward's badge.
    Engine::Ref<WarningNotif> badges(warnings);
    // The story side calls this through a plain function slot, and the Ref makes a late call do
    // nothing once the badges are gone.
    StorySeams::Get().dailyRewardWarningOpen = [badges] {
        if (WarningNotif* w = badges.Get()) w->DailyRewardWarningOpen();
    };
    // The StoryManager must exist by now to receive the HUD parts. The three pointers are used
    // untested, so the HUD builders above must have set topHud, rail and bottomHud.
    if (StoryManager* story = StoryManager::Instance) {
        story->topHudGO = hud.topHud->gameObject();
        story->notifUIGO = hud.rail->gameObject();
        story->bottomHudUIGO = hud.bottomHud->gameObject();
    }
    return hud;
}

}  // namespace Ondara
