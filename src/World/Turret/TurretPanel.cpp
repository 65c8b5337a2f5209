/*
 * Builds the turret panel's widgets in code and wires them to the objects that drive them.
 * AddTurretPanel finds the panel's card, adds a MeteorTurretDisplay to the panel, then creates the
 * boxes from top to bottom and stores pointers to them in the display or in the BoostManagement
 * passed in. The display's colours are set first because the images and MakeButton read them while
 * being built. Presses go back through the display's methods. Each call adds another display and
 * another set of widgets, so a panel needs just one.
 */
#include "World/Turret/TurretPanel.h"

#include "Engine/Platform/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/MeteorTurretDisplay.h"
#include "World/Turret/TurretIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using Engine::Color;
using Engine::RectTransform;
using Localization::Display::ShowKey;
using UI::Display::MeteorTurretDisplay;
using UI::Display::MilestoneSlider;

const Color INK = Color::FromBytes(16, 20, 40);
const Color LIGHT = Color::white();
const Color MUTED = Color::FromBytes(170, 178, 210);

Engine::UIText* Label(RectTransform* parent, const std::string& name, float x, float y, float width, float height,
                      const std::string& text, float size, Color color) {
    // Raycasts are turned off for the text so that a caption does not catch the press meant for
    // the button beneath it.
    auto* label = AddText(MakeBox(name, parent, x, y, width, height), text, size, color);
    label->raycastTarget = false;
    return label;
}

// A rounded button with a darker lower edge, recoloured by the display.
Engine::Button* MakeButton(MeteorTurretDisplay& display, RectTransform* parent, const std::string& name, float x, float y,
                           Engine::Image** face) {
    auto* rect = MakeBox(name, parent, x, y, 200, 96);
    MeteorTurretDisplay::ChangeableVisuals visuals;
    // The edge is 92 high around -5, so -51 to 41, and the face 88 around 2, so -42 to 46: a strip
    // of the dark edge 9 high stays visible below.
    auto* edge = AddImage(MakeBox("Edge", rect, 0, -5, 200, 92), display.buttonActiveDarkColor, 22, false);
    auto* top = AddImage(MakeBox("Face", rect, 0, 2, 200, 88), display.buttonActiveColor, 22, true);
    visuals.darkBackgroundImages.push_back(edge);
    visuals.backgroundImages.push_back(top);
    // Entries follow the order of the MakeButton calls, the ad button's pair before the buy
    // button's.
    display.visualsList.push_back(visuals);
    *face = top;
    return rect->gameObject()->AddComponent<Engine::Button>();
}

}  // namespace

void AddTurretPanel(BoostManagement* activation) {
    // Each lookup passes null on to the next, so a missing manager, scene, panel or Background
    // child ends at the one check below, before anything has been changed.
    GameSceneManager* navigator = GameSceneManager::Instance;
    const auto scene = navigator != nullptr ? navigator->GetScene("turret") : nullptr;
    Engine::GameObject* panel = scene != nullptr ? scene->panelObject.Get() : nullptr;
    Engine::Transform* card = panel != nullptr ? panel->transform()->Find("Background") : nullptr;
    if (card == nullptr || activation == nullptr) return;
    RectTransform* cardRect = RectTransform::Of(card->gameObject());
    activation->turretGO = panel;

    auto* display = panel->AddComponent<MeteorTurretDisplay>();
    display->inactiveColor = Color::FromBytes(150, 156, 180);
    display->permActiveColor = Color::FromBytes(255, 200, 60);
    display->buttonActiveColor = Color::FromBytes(90, 210, 140);
    display->buttonActiveDarkColor = Color::FromBytes(50, 150, 100);
    display->buttonDisabledColor = Color::FromBytes(120, 124, 140);
    display->buttonDisabledDarkColor = Color::FromBytes(80, 84, 100);
    display->midBoxActiveColor = Color::FromBytes(36, 42, 84);
    // Has to come before tempActivateImage is given its sprite name further down.
    TurretIcons::RegisterAll();
    display->activateWithAdSprite = TurretIcons::AD;
    display->activateWithPremiumSprite = TurretIcons::PREMIUM;
    display->deactivateWithPremiumSprite = TurretIcons::PREMIUM_OFF;
    display->noConnectionSprite = TurretIcons::NO_CONNECTION;
    // A callback rather than a stored value, so the display gets the state of the connection at
    // the moment it asks.
    display->networkReachable = [] {
        return Engine::Application::internetReachability() != Engine::NetworkReachability::NOT_REACHABLE;
    };

    ShowKey(Label(cardRect, "Title", 0, 300, 420, 60, "", 40, LIGHT), "turret_title");
    auto* status = MakeBox("Status", cardRect, 0, 220, 360, 64);
    display->statusImages.push_back(AddImage(status, display->inactiveColor, 30, false));
    display->timeRemainingText = Label(status, "Time Remaining", 0, 0, 340, 60, "", 32, INK);

    auto* earnings = MakeBox("Earnings", cardRect, 0, 120, 420, 90);
    AddImage(earnings, display->midBoxActiveColor, 18, false);
    ShowKey(Label(earnings, "Earned", 0, 24, 400, 36, "", 24, MUTED), "turret_earnings");
    activation->moneyEarningsText = Label(earnings, "Money", -100, -16, 190, 40, "0", 30, Color::FromBytes(255, 214, 90));
    activation->gemEarningsText = Label(earnings, "Gems", 100, -16, 190, 40, "0", 30, Color::FromBytes(110, 240, 190));

    auto* midBar = MakeBox("Mid Bar", cardRect, 0, -10, 420, 130);
    display->midBar = midBar->gameObject();
    display->midBarImages.push_back(AddImage(midBar, display->midBoxActiveColor, 18, false));
    display->progressText = Label(midBar, "Progress", 0, 34, 400, 44, "", 26, LIGHT);
    auto* track = MakeBox("Uses", midBar, 0, -24, 300, 18);
    AddImage(track, Color::FromBytes(60, 64, 96), 9, false);
    auto* fill = MakeStretched("Fill", track);
    AddImage(fill, Color::FromBytes(255, 170, 40), 9, false);
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    // The bar only shows progress; the player cannot drag it.
    slider->SetInteractable(false);
    auto* milestones = track->gameObject()->AddComponent<MilestoneSlider>();
    milestones->slider = slider;
    for (int i = 0; i < BoostManagement::USES_PER_PERIOD; ++i) {
        // Steps of 150 from the left end of the 300 wide track: marks 0, 1 and 2 land at -150, 0
        // and 150. The step does not follow USES_PER_PERIOD, so another count needs another step
        // or track width.
        auto* mark = MakeBox("Mark", track, -150 + 150.0f * static_cast<float>(i), 0, 30, 30);
        milestones->milestones.push_back(AddImage(mark, Color::FromBytes(255, 214, 90), 15, false));
    }
    display->adProgressSlider = milestones;

    auto* buttons = MakeBox("Buttons", cardRect, 0, -170, 440, 110);
    Engine::Image* adFace = nullptr;
    // Two buttons 200 wide at -110 and 110 cover -210 to -10 and 10 to 210, which leaves 20
    // between them.
    auto* adButton = MakeButton(*display, buttons, "Activate With Ad", -110, 0, &adFace);
    display->tempActivateImage = AddImage(MakeBox("Icon", RectTransform::Of(adButton->gameObject()), -66, 12, 40, 40), LIGHT, 8, false);
    display->tempActivateImage->sprite = display->activateWithAdSprite;
    display->tempActivateButtonText = Label(RectTransform::Of(adButton->gameObject()), "Label", 20, 10, 150, 60, "", 26, INK);
    display->buttonMidImages.push_back(
        AddImage(MakeBox("Mid", RectTransform::Of(adButton->gameObject()), 0, -30, 150, 6), display->buttonActiveDarkColor, 3, false));
    // The listener holds a bare pointer, which relies on the display staying on the panel that
    // also contains this button; the same goes for the buy and close buttons.
    adButton->onClick.AddListener([display] { display->TempActivate(); });
    display->tempActivateButton = adButton;
    Engine::Image* buyFace = nullptr;
    auto* buyButton = MakeButton(*display, buttons, "Buy Turret", 110, 0, &buyFace);
    // MakeButton painted the face in buttonActiveColor; this one starts in permActiveColor, while
    // its edge keeps buttonActiveDarkColor.
    buyFace->color = display->permActiveColor;
    ShowKey(Label(RectTransform::Of(buyButton->gameObject()), "Label", 0, 16, 180, 36, "", 22, INK), "turret_buy");
    // The store's price, written by the turret product.
    activation->IapButtonMoneyText = Label(RectTransform::Of(buyButton->gameObject()), "Price", 0, -16, 180, 36, "", 26, INK);
    buyButton->onClick.AddListener([display] { display->PermActivate(); });
    display->permActivateButton = buyButton;
    // At 420 wide the badge spans -210 to 210, just the width of both buttons, and it stays hidden
    // until something activates it through activeButton.
    auto* badge = MakeBox("Active Badge", buttons, 0, 0, 420, 96);
    AddImage(badge, display->permActiveColor, 24, false);
    ShowKey(Label(badge, "Label", 0, 0, 400, 60, "", 32, INK), "turret_forever");
    badge->gameObject()->SetActive(false);
    display->activeButton = badge->gameObject();

    auto* close = MakeBox("Close", cardRect, 0, -290, 220, 70);
    AddImage(close, Color::FromBytes(70, 76, 120), 20);
    ShowKey(Label(close, "Label", 0, 0, 200, 60, "", 28, LIGHT), "close");
    close->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([display] { display->ClosePanel(); });
}

}  // namespace Ondara
