/*
 * Builds the solar panel page: title, away time, a grid of numbered batteries, the build and
 * unlock buttons, the reminder row and a hidden offer popup. The SolarPanelDisplay on the page's
 * root is created first, and each part is then stored in it or calls it when tapped. Nothing here
 * decides what is shown or charged; the builder only places parts and hands over references. The
 * popup comes last so that it lies over the rest.
 */
#include "Interface/Silo/SolarPanelBuild.h"

#include <string>

#include "Economy/Silo/GameSiloManager.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/UI/Slider.h"
#include "Interface/Settings/SettingsPageParts.h"
#include "Interface/Silo/SolarPanelDisplay.h"
#include "Interface/Silo/SolarPanelPopupDisplay.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float BATTERY_WIDTH = 190;
constexpr float BATTERY_HEIGHT = 300;

// Called once for the active button and once for the passive one, which differ in colour and in
// the label handed back through price. Both call Build when tapped, so a refusal has to come from
// the display and not from the greyed button.
Engine::GameObject* PriceButton(RectTransform* parent, const std::string& name, Engine::Color color,
                                Engine::Ref<Engine::UIText>& price, SolarPanelDisplay* display) {
    auto* rect = MakeBox(name, parent, 0, -420, 520, 130);
    AddImage(rect, color, 65);
    KeyLabel("Label", rect, "solar_build", -120, 0, 200, 70, 44, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Icon("Coin", rect, HudIcons::COIN, 40, 0, 56);
    price = Label("Price", rect, "", 160, 0, 200, 70, 44, HudIcons::TEXT, TextAlign::CENTER, true);
    Engine::Ref<SolarPanelDisplay> target(display);
    TapButton(rect, [target] {
        // The display is looked up at the moment of the tap, and the tap does nothing if it is
        // gone.
        if (SolarPanelDisplay* d = target.Get()) d->Build();
    });
    return rect->gameObject();
}

// A battery's charge: a green fill that rises from its foot.
SliderPercentageBar* ChargeBar(RectTransform* battery) {
    // Being 36 smaller than the battery both ways, the charge area keeps a margin of 18 on each
    // side.
    auto* charge = MakeBox("Charge", battery, 0, 0, BATTERY_WIDTH - 36, BATTERY_HEIGHT - 36);
    auto* fill = MakeStretched("Fill", charge);
    // With its upper anchor at the foot the fill has no height, so the battery looks empty until
    // the slider moves it.
    fill->SetAnchorMax({1, 0});
    AddImage(fill, HudIcons::GREEN, 18, false);
    auto* slider = charge->gameObject()->AddComponent<Engine::Slider>();
    slider->direction = Engine::Slider::Direction::BOTTOM_TO_TOP;
    // The slider runs up to 100, so its values read as percentages.
    slider->SetMaxValue(100);
    slider->fillRect = fill;
    slider->transition = Engine::Selectable::Transition::NONE;
    // The bar only displays the charge; the player must not be able to drag it.
    slider->SetInteractable(false);
    auto* bar = charge->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    return bar;
}

// The reminder switch under the build button: the notifications say when the panels are full.
void ReminderRow(RectTransform* root, float y, SolarPanelDisplay* display) {
    auto* row = MakeBox("ReminderRow", root, 0, y, 700, 110);
    AddImage(row, PanelLook::CARD, 55);
    KeyLabel("Label", row, "settings_reminder", -80, 0, 480, 80, 40, HudIcons::TEXT, TextAlign::LEFT, true);
    display->reminderToggle = SettingsPageParts::Switch(row, ToggleType::Reminder, 250, 1.6f);
    Engine::Ref<SolarPanelDisplay> target(display);
    // The tap belongs to the whole row, a far larger target than the switch.
    TapButton(row, [target] {
        if (SolarPanelDisplay* d = target.Get()) d->Reminder();
    });
}

// The offer of the advanced solar panel over the panel's content: the shop's item box goes in its middle.
SolarPanelPopupDisplay* BuildOfferPopup(RectTransform* root) {
    auto* shade = MakeStretched("SolarPanelPopup", root);
    AddImage(shade, Engine::Color::FromBytes(6, 10, 24, 200));  // takes the taps around the card
    auto* card = MakeBox("Card", shade, 0, 0, 880, 960);
    AddImage(card, Engine::Color::FromBytes(22, 30, 64, 250), 40);
    Icon("Bolt", card, HudIcons::BOLT, 0, 390, 110);
    KeyLabel("Title", card, "solar_offer_title", 0, 290, 800, 70, 46, HudIcons::GOLD, TextAlign::CENTER,
          true);
    auto* box = MakeBox("ItemBox", card, 0, -90, 780, 640);
    // The popup component sits on the shade, the parent of the card, so switching that one object
    // shows or hides everything.
    auto* popup = shade->gameObject()->AddComponent<SolarPanelPopupDisplay>();
    popup->itemBoxParent = box->gameObject();
    // Fits into the card's upper right corner: its edges reach 438 and 478, the card's 440 and
    // 480.
    auto* close = MakeBox("CloseButton", card, 390, 430, 96, 96);
    AddImage(close, Engine::Color::FromBytes(235, 72, 88), 48);
    Label("X", close, "X", 0, 0, 80, 80, 48, HudIcons::TEXT, TextAlign::CENTER, true);
    Engine::Ref<SolarPanelPopupDisplay> target(popup);
    TapButton(close, [target] {
        if (SolarPanelPopupDisplay* p = target.Get()) p->ClosePanel();
    });
    shade->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

void BuildSolarPanelPanel(GameSceneManager& navigator) {
    const PanelContent card = PanelContentRoot(navigator, "build silo", "SolarContent");
    // Without the page's content nothing is built, and the silo manager is not given a popup
    // either.
    if (card.root == nullptr) return;
    RectTransform* root = card.root;
    const float top = card.height / 2;
    auto* display = root->gameObject()->AddComponent<SolarPanelDisplay>();
    KeyLabel("Title", root, "solar_title", 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
    KeyLabel("Explain", root, "solar_explain", 0, top - 150, 880, 50, 32,
          PanelLook::SOFT_TEXT, TextAlign::CENTER);
    display->maxAwayTimeText = Label("MaxAwayTime", root, "", 0, top - 230, 700, 90, 72, HudIcons::GOLD, TextAlign::CENTER, true);
    for (int i = 0; i < SolarPanelDisplay::BATTERY_COUNT; ++i) {
        // Columns are 220 apart for batteries 190 wide, at -330, -110, 110 and 330. The grid has
        // two rows of four; a ninth battery would land on the fifth.
        const float x = -330.0f + 220.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 130.0f : -200.0f;
        auto* battery = MakeBox("Battery" + std::to_string(i + 1), root, x, y, BATTERY_WIDTH, BATTERY_HEIGHT);
        AddImage(battery, PanelLook::CARD, 28, false);
        // The cap's centre is half its height above the battery's top edge, so it stands right on
        // it. The lower row's caps end at -26, just under the upper row's foot at -20.
        AddImage(MakeBox("Cap", battery, 0, BATTERY_HEIGHT / 2 + 12, 70, 24), HudIcons::PANEL_EDGE, 8, false);
        // The sliders and overlays are appended in the same pass, so one index means the same
        // battery in both lists.
        display->sliders.emplace_back(ChargeBar(battery));
        Icon("Bolt", battery, HudIcons::BOLT, 0, 0, 110);
        // The overlay is added after the charge and the bolt and so covers both. The number is its
        // child and disappears with it if the overlay object is switched off.
        auto* overlay = MakeBox("Overlay", battery, 0, 0, BATTERY_WIDTH, BATTERY_HEIGHT);
        display->sliderOverlayImages.emplace_back(AddImage(overlay, display->unlockedSprite, 28, false));
        Label("Number", overlay, std::to_string(i + 1), 0, 0, 120, 90, 64, PanelLook::SOFT_TEXT, TextAlign::CENTER, true);
    }
    // The build, passive and unlock buttons are all centred at (0, -420), so only one of them
    // should be active at a time.
    display->buildButton = PriceButton(root, "BuildButton", PanelLook::BUY, display->activePriceText, display);
    display->passiveBuildButton = PriceButton(root, "PassiveBuildButton", PanelLook::BUY_GREYED, display->passivePriceText, display);
    auto* unlock = MakeBox("PermUnlockButton", root, 0, -420, 700, 130);
    AddImage(unlock, HudIcons::ACCENT, 65);
    KeyLabel("Label", unlock, "solar_unlock", 0, 0, 660, 80, 38, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<SolarPanelDisplay> target(display);
    TapButton(unlock, [target] {
        if (SolarPanelDisplay* d = target.Get()) d->IAP();
    });
    display->permUnlockButton = unlock->gameObject();
    // The buttons end at -485 and this row starts at -535. These heights count from the card's
    // centre while the titles hang from its top, so a shorter card pushes the two groups together.
    ReminderRow(root, -590, display);
    display->offerPopup = BuildOfferPopup(root);
    if (GameSiloManager* silo = GameSiloManager::Instance) silo->solarPanelPopup = display->offerPopup->gameObject();
}

}  // namespace Ondara
