/*
 * Builds two pieces of interface in code: the planet popup inside the galaxy canvas, and the
 * planet change guide on a canvas of its own. Both start from Card, then add pictures, labels and
 * buttons and store the ones their component needs in its fields. Button listeners reach the
 * component through a Ref that is checked at each tap. Both are returned hidden, so showing them
 * is left to other code.
 */
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Galaxy/GalaxyIcons.h"
#include "Interface/Galaxy/GalaxyMapBuild.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Galaxy/TransitionGuideDisplay.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::GalaxyBuild {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Over the galaxy view, before the panels: the first planet changes explain themselves here.
constexpr int PLANET_CHANGE_SORTING_ORDER = 30;

const Color CARD = Color::FromBytes(18, 24, 58, 250);
const Color CARD_RIM = Color::FromBytes(96, 120, 220, 255);
const Color DIM = Color::FromBytes(160, 172, 215);

// Stacks the rim, a body 8 units smaller, which leaves a 4 unit border on each side, and the band.
// Offsets count from the centre with y upwards: at height 1060 the band is centred at 360 and
// spans 195 to 525, just under the body's top edge at 526. The returned rim is the parent for the
// card's contents.
RectTransform* Card(const std::string& name, RectTransform* parent, float width, float height) {
    auto* rim = MakeBox(name, parent, 0, 0, width, height);
    AddImage(rim, CARD_RIM, 46);
    AddImage(MakeBox("Body", rim, 0, 0, width - 8, height - 8), CARD, 42, false);
    // A lighter band at the top, where the planet stands.
    AddImage(MakeBox("Sky", rim, 0, height / 2 - 170, width - 8, 330), Color::FromBytes(40, 44, 110, 200), 42, false);
    return rim;
}

// Returns the button without a listener, so the caller has to add one. The transition is switched
// off so that the button does not restyle its sprite by itself.
Engine::Button* IconButton(const std::string& name, RectTransform* parent, const char* sprite, float x, float y, float size) {
    auto* rect = MakeBox(name, parent, x, y, size, size);
    AddImage(rect, Color::white(), 0, true)->sprite = sprite;
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::NONE;
    return button;
}

// Puts the SliderPercentageBar on the slider's own object and links the two. The label is stored
// as a GameObject, which lets a caller hide the text without hiding the bar.
SliderPercentageBar* PercentBar(RectTransform* parent, float y, float width) {
    Engine::Slider* slider = ProgressBar("ProgressBar", parent, 0, y, width, 46, Color::FromBytes(170, 110, 240));
    auto* bar = slider->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    bar->sliderText =
        Label("Text", RectTransform::Of(slider->gameObject()), "", 0, 0, width - 20, 40, 30, HudIcons::TEXT, TextAlign::CENTER, true)
            ->gameObject();
    return bar;
}

}  // namespace

// The overlay is created before the card, which makes it the earlier sibling in the layer: it
// covers the map while the card lies over it, and a tap beside the card reaches the overlay.
PlanetPopup* BuildPlanetPopup(RectTransform* galaxyCanvas) {
    auto* layer = MakeStretched("PopupLayer", galaxyCanvas);
    auto* overlayRect = MakeStretched("CloseOverlay", layer);
    AddImage(overlayRect, Color::FromBytes(2, 4, 16, 170));
    auto* overlay = overlayRect->gameObject()->AddComponent<CloseOverlay>();
    // The listener holds a Ref instead of the bare pointer, so a tap after the overlay is
    // destroyed finds null and does nothing.
    Engine::Ref<CloseOverlay> closer(overlay);
    TapButton(overlayRect, [closer] {
        if (CloseOverlay* c = closer.Get()) c->ClosePopups();
    })->transition = Engine::Selectable::Transition::NONE;

    auto* card = Card("PlanetPopup", layer, 780, 1060);
    auto* popup = card->gameObject()->AddComponent<PlanetPopup>();
    // The two know each other: the overlay needs the popup to close it, and the popup needs the
    // overlay's object, which is its sibling and not its child, to switch it separately.
    overlay->planetPopup = popup;
    popup->closeOverlay = overlayRect->gameObject();
    popup->galaxyCanvas = galaxyCanvas->transform();
    Engine::Ref<PlanetPopup> target(popup);
    // Turns a PlanetPopup method into a button listener, as in act(&PlanetPopup::PassPlanet). The
    // inner lambda copies the Ref and the method pointer, because it outlives this function's
    // locals.
    auto act = [target](void (PlanetPopup::*method)()) {
        return [target, method] {
            if (PlanetPopup* p = target.Get()) (p->*method)();
        };
    };

    auto* picture = MakeBox("PlanetPicture", card, 0, 345, 250, 250);
    // Has no mesh yet, and MeshImage draws nothing until it is given one.
    auto* globe = picture->gameObject()->AddComponent<MeshImage>();
    popup->planetPicture = globe;

    auto* badge = MakeBox("IndexBadge", card, -300, 450, 96, 96);
    AddImage(badge, Color::FromBytes(24, 34, 80, 255), 48, false);
    popup->planetIndex = Label("Index", badge, "", 0, 2, 84, 76, 48, HudIcons::GOLD, TextAlign::CENTER, true);
    popup->closeButton = IconButton("CloseButton", card, GalaxyIcons::CROSS, 310, 450, 96);
    popup->closeButton->onClick.AddListener(act(&PlanetPopup::ClosePanel));
    popup->planetName = Label("PlanetName", card, "", 0, 160, 700, 96, 70, HudIcons::TEXT, TextAlign::CENTER, true);

    // The mineral: its crystal, name, description and value, with the info button.
    auto* mineral = MakeBox("Mineral", card, 0, 20, 700, 170);
    AddImage(mineral, Color::FromBytes(10, 14, 40, 200), 30, false);
    // The row is laid out by hand inside 700 units: the crystal spans -330 to -210, the texts -200
    // to 240 and the info button 268 to 332. Widening one of them means moving its neighbours.
    popup->mineralImage = Icon("MineralImage", mineral, "", -270, 0, 120);
    popup->mineralNameText = Label("MineralName", mineral, "", 20, 48, 440, 56, 42, HudIcons::GOLD, TextAlign::LEFT, true);
    popup->mineralDescriptionText = Label("MineralDescription", mineral, "", 20, -2, 440, 44, 28, DIM, TextAlign::LEFT);
    popup->mineralValueText = Label("MineralValue", mineral, "", 20, -52, 440, 48, 34, HudIcons::TEXT, TextAlign::LEFT, true);
    IconButton("InfoButton", mineral, GalaxyIcons::INFO, 300, 48, 64)->onClick.AddListener(act(&PlanetPopup::OpenInfoPanel));

    KeyLabel("RequiredLabel", card, "galaxy_required", 0, -125, 700, 50, 32, DIM, TextAlign::CENTER, true);
    popup->requiredColonyValueText = Label("RequiredValue", card, "", 0, -185, 700, 76, 60, HudIcons::TEXT, TextAlign::CENTER, true);
    popup->progressBar = PercentBar(card, -265, 560);
    // Touches the bar's right end: the bar is 560 wide and ends at 280, where the 80 wide tick
    // centred at 320 begins.
    popup->completionTick = Icon("CompletionTick", card, GalaxyIcons::TICK, 320, -265, 80)->gameObject();

    auto* pass = MakeBox("PassButton", card, 0, -410, 520, 140);
    // Starts with the active look. The popup also gets the active and disabled sprites of both the
    // button and its money icon, so the two pairs can be switched together.
    AddImage(pass, Color::white(), 0, true)->sprite = GalaxyIcons::PASS_ACTIVE;
    popup->planetPassButton = pass->gameObject()->AddComponent<Engine::Button>();
    popup->planetPassButton->transition = Engine::Selectable::Transition::NONE;
    popup->planetPassButton->onClick.AddListener(act(&PlanetPopup::PassPlanet));
    popup->planetPassButtonActiveSprite = GalaxyIcons::PASS_ACTIVE;
    popup->planetPassButtonDisabledSprite = GalaxyIcons::PASS_DISABLED;
    popup->planetPassMoney = Icon("Money", pass, GalaxyIcons::MONEY_ACTIVE, -170, 4, 84);
    popup->planetPassMoneyActiveSprite = GalaxyIcons::MONEY_ACTIVE;
    popup->planetPassMoneyDisabledSprite = GalaxyIcons::MONEY_DISABLED;
    KeyLabel("Label", pass, "galaxy_pass", 40, 4, 340, 90, 56, Color::FromBytes(30, 20, 10), TextAlign::CENTER, true);

    // Besides being inactive, the card is scaled to nothing, so activating it alone shows nothing:
    // whoever opens it must also bring the scale back up.
    card->transform()->SetLocalScale(Engine::Vector3::zero());
    card->gameObject()->SetActive(false);
    overlayRect->gameObject()->SetActive(false);
    return popup;
}

// The guide component sits on the panel, and the panel's object is what is returned. The caller
// switches that object, while the canvas around it stays active.
Engine::GameObject* BuildTransitionGuide() {
    auto* canvas = MakeCanvas("PlanetChangeCanvas", PLANET_CHANGE_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = MakeStretched("PlanetChangePanel", canvas);
    AddImage(panel, Color::FromBytes(0, 0, 10, 150));
    auto* card = Card("Card", panel, 900, 1240);
    auto* guide = panel->gameObject()->AddComponent<TransitionGuideDisplay>();
    Engine::Ref<TransitionGuideDisplay> target(guide);

    KeyLabel("Title", card, "info_planet_text3", 0, 545, 760, 80, 52, HudIcons::GOLD, TextAlign::CENTER, true);
    // An empty square that only serves as the parent for a planet model; nothing is drawn in it
    // here.
    auto* planet = MakeBox("PlanetParent", card, 0, 330, MODEL_SIZE, MODEL_SIZE);
    guide->planetParent = planet->transform();
    guide->planetNameText = Label("PlanetName", card, "", 0, 130, 800, 80, 48, HudIcons::TEXT, TextAlign::CENTER, true);
    guide->incomeText = Label("Income", card, "", 0, -70, 800, 300, 64, HudIcons::GREEN, TextAlign::CENTER, true);
    guide->mineralValueIncreaseText = Label("MineralIncrease", card, "", 0, -265, 800, 70, 38, HudIcons::TEXT, TextAlign::CENTER);
    guide->colonyValueText = Label("ColonyValue", card, "", 0, -340, 800, 60, 34, DIM, TextAlign::CENTER);
    // Best fit shrinks the font when a long value would not fit the 800 by 60 box.
    guide->colonyValueText->resizeTextForBestFit = true;

    auto* go = MakeBox("GoButton", card, 0, -490, 520, 140);
    AddImage(go, Color::white(), 0, true)->sprite = GalaxyIcons::PASS_ACTIVE;
    KeyLabel("Label", go, "galaxy_showme", 0, 4, 480, 90, 54, Color::FromBytes(30, 20, 10), TextAlign::CENTER, true);
    // The large button and the cross below lead to different methods, Click and CloseScene,
    // through the same checked Ref.
    TapButton(go, [target] {
        if (TransitionGuideDisplay* g = target.Get()) g->Click();
    })->transition = Engine::Selectable::Transition::NONE;
    IconButton("CloseButton", card, GalaxyIcons::CROSS, 380, 545, 96)->onClick.AddListener([target] {
        if (TransitionGuideDisplay* g = target.Get()) g->CloseScene();
    });
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace Ondara::GalaxyBuild
