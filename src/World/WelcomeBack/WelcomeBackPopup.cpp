/*
 * Builds the welcome-back popup in code on the card of an already registered panel, and later
 * swaps two plain signs for real pictures. AddWelcomeBackPopup creates a WelcomeBackDisplay on an
 * inactive holder, lays out the widgets from top to bottom, stores those the display must update
 * in its fields, and switches the holder on last. Button clicks go through the display's
 * singleton. ShowWelcomeBackPictures finds its signs by object name, so it works only after the
 * popup has been built, and the names used in both places must agree.
 */
#include "World/WelcomeBack/WelcomeBackPopup.h"

#include <string>

#include "Economy/Views/WelcomeBackData.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "World/WelcomeBack/WelcomeBackDisplay.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using Engine::Color;
using Engine::RectTransform;
using Localization::Display::ShowKey;
using UI::Display::WelcomeBackDisplay;

const Color GOLD = Color::FromBytes(255, 206, 64);
const Color CHARGE = Color::FromBytes(99, 250, 112);
const Color SHELL = Color::FromBytes(20, 26, 50);
const Color PALE = Color::FromBytes(180, 200, 255);
const Color INK = Color::FromBytes(16, 20, 40);

constexpr float BATTERY_WIDTH = 40;
constexpr float BATTERY_HEIGHT = 92;
// Measured from centre to centre: with batteries 40 wide, 14 units stay free between neighbours.
constexpr float BATTERY_GAP = 54;
// The card reaches this much lower than the other panels' so that "Collect"
// gets a row as roomy as the claim buttons above it.
constexpr float CARD_EXTRA_BOTTOM = 50;
constexpr float CLAIM_HEIGHT = 84;
// Where the gem and astronaut signs sit under the card; their pictures are the HUD's.
constexpr const char* GEM_SIGN = "X3Button/Gem";
// Both paths are looked up with Find, so they must match the names given to the boxes in
// AddWelcomeBackPopup; after a rename on one side the picture is silently left out.
constexpr const char* ASTRONAUT_SIGN = "Haul/Astronaut";
// The overlay of a battery not owned is drawn in its colour; its marks (a plus
// to buy, a padlock) tell the two looks apart, so no picture is named.
constexpr const char* UNLOCKED_LOOK = "";
constexpr const char* LOCKED_LOOK = "";

Engine::GameObject* Label(RectTransform* parent, const std::string& name, float y, float height, float size, Color color,
                          const std::string& text = "", bool bold = false) {
    auto* rect = MakeBox(name, parent, 0, y, 440, height);
    Engine::UIText* label = AddText(rect, text, size, color);
    if (bold) label->fontStyle = Engine::UIText::FontStyle::BOLD;
    return rect->gameObject();
}

// A label whose rich text sizes its figures in the 1080-wide units the
// popup's texts are worded in: laid out at twice the size, drawn at half.
Engine::GameObject* RichLabel(RectTransform* parent, const std::string& name, float x, float y, float width, float height, float size,
                              Color color) {
    // A 440 by 56 label at size 18 becomes an 880 by 112 box at size 36, halved again by the
    // scale. A size=40 tag inside its text is therefore drawn at 20.
    auto* rect = MakeBox(name, parent, x, y, width * 2, height * 2);
    rect->transform()->SetLocalScale({0.5f, 0.5f, 1});
    AddText(rect, "", size * 2, color);
    return rect->gameObject();
}

// One battery: a dark shell, a green charge rising from the bottom, its cap,
// and the overlay that covers it while it is not owned.
void AddBattery(WelcomeBackDisplay& display, RectTransform* row, int index) {
    // Subtracting 3.5 centres a row of eight: index 0 lands at -189 and index 7 at 189. Another
    // number of batteries needs another middle value.
    const float x = (static_cast<float>(index) - 3.5f) * BATTERY_GAP;
    auto* cap = MakeBox("Cap" + std::to_string(index), row, x, BATTERY_HEIGHT / 2 + 4, 16, 8);
    AddImage(cap, PALE, 3, false);
    auto* shell = MakeBox("Battery" + std::to_string(index), row, x, 0, BATTERY_WIDTH, BATTERY_HEIGHT);
    AddImage(shell, PALE, 8, false);
    // Six units smaller than the shell each way, which leaves a pale rim of 3 on every side.
    auto* inside = MakeBox("Inside", shell, 0, 0, BATTERY_WIDTH - 6, BATTERY_HEIGHT - 6);
    AddImage(inside, SHELL, 6, false);
    auto* fill = MakeStretched("Charge", inside);
    AddImage(fill, CHARGE, 5, false);
    auto* slider = inside->gameObject()->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    slider->direction = Engine::Slider::Direction::BOTTOM_TO_TOP;
    // Percentages run up to 100 rather than 1, so SetBatteries can pass them on unscaled.
    slider->SetMaxValue(100);
    slider->SetInteractable(false);
    auto* bar = shell->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    bar->updateText = false;
    // The bar and the overlay are each appended once per call, so the same index means the same
    // battery in both lists; SetBatteries depends on that.
    display.batterySliders.emplace_back(bar);

    auto* overlay = MakeBox("Overlay", shell, 0, 0, BATTERY_WIDTH, BATTERY_HEIGHT);
    AddImage(overlay, Color(0.09f, 0.1f, 0.18f, 0.92f), 8, false);
    // SetBatteries finds the marks under the overlay by the names Plus and Lock and shows one of
    // them. Both are built here, and the choice is made when data arrives.
    AddText(MakeBox("Plus", overlay, 0, 2, BATTERY_WIDTH, 40), "+", 34, Color(1, 0.92f, 0.3f, 0.9f));
    // A padlock: its shackle and body.
    auto* lock = MakeBox("Lock", overlay, 0, 0, 22, 26);
    AddImage(MakeBox("Shackle", lock, 0, 8, 14, 16), Color(1, 1, 1, 0.35f), 7, false);
    AddImage(MakeBox("Hole", lock, 0, 7, 7, 10), Color(0.09f, 0.1f, 0.18f, 1), 3, false);
    AddImage(MakeBox("Body", lock, 0, -4, 22, 16), Color(1, 1, 1, 0.35f), 3, false);
    display.sliderOverlayImages.emplace_back(overlay->gameObject());
}

Engine::Button* ClaimButton(RectTransform* parent, const std::string& name, float y, float width, Color face, Engine::GameObject*& label) {
    auto* rect = MakeBox(name, parent, 0, y, width, CLAIM_HEIGHT);
    AddImage(MakeBox("Shadow", rect, 0, -5, width, CLAIM_HEIGHT), Color(0, 0, 0, 0.35f), 26, false);
    AddImage(rect, face, 26);
    // Shifted left and 100 narrower than the button, which keeps the right side for the gem price
    // or the ad tag: on a 400 wide button the label is 300 wide, centred at -30.
    label = RichLabel(rect, "Label", -30, 2, width - 100, 80, 26, INK);
    return rect->gameObject()->AddComponent<Engine::Button>();
}

// Gives null when the manager, the panel, its object or its Background child is absent; both
// public functions then return without doing anything.
RectTransform* PopupCard() {
    GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene panel = navigator != nullptr ? navigator->GetScene("welcome back") : nullptr;
    Engine::Transform* cardTransform = panel && panel->panelObject ? panel->panelObject->transform()->Find("Background") : nullptr;
    return cardTransform != nullptr ? RectTransform::Of(cardTransform->gameObject()) : nullptr;
}

void ShowPicture(RectTransform* card, const char* path, const std::string& sprite) {
    Engine::Transform* sign = card->transform()->Find(path);
    Engine::Image* image = sign != nullptr ? sign->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (image == nullptr) return;
    image->sprite = sprite;
    // White leaves the sprite's own colours untinted, and the zero radius undoes the rounding that
    // shaped the plain sign.
    image->color = Color::white();
    image->cornerRadius = 0;
}

}  // namespace

void AddWelcomeBackPopup() {
    RectTransform* card = PopupCard();
    if (card == nullptr) return;
    // The new edge is taken from the current one, so a second call would lower the card by another
    // 50 units.
    card->SetOffsetMin(card->offsetMin() - Engine::Vector2{0, CARD_EXTRA_BOTTOM});

    // Outside the panel, which sleeps while closed: the popup is filled before it opens.
    Engine::GameObject* holder = Engine::GameObject::Create("WelcomeBackDisplay");
    // Kept inactive while its fields are filled, so the display does not start half wired; the
    // last statement of this function switches it on.
    holder->SetActive(false);
    auto* display = holder->AddComponent<WelcomeBackDisplay>();
    display->unlockedSprite = UNLOCKED_LOOK;
    display->lockedSprite = LOCKED_LOOK;

    ShowKey(Label(card, "Title", 321, 60, 44, GOLD, "", true)->GetComponent<Engine::UIText>(), "welcomeback_title");
    display->colonyText = RichLabel(card, "AwayText", 0, 271, 460, 44, 18, Color::white());

    auto* batteries = MakeBox("Batteries", card, 0, 165, 440, 110);
    for (int i = 0; i < UI::Data::WelcomeBackData::BATTERY_COUNT; ++i) AddBattery(*display, batteries, i);
    display->solarLimitText = Label(card, "LimitText", 91, 34, 24, PALE);
    // Label centres its box at full width, so the limit is moved and narrowed here: it now spans
    // -200 to 60, clear of the unlock button, which starts at 85 on the same row.
    Engine::RectTransform::Of(display->solarLimitText.Get())->SetAnchoredPosition({-70, 91});
    Engine::RectTransform::Of(display->solarLimitText.Get())->SetSizeDelta({260, 34});

    auto* haul = MakeBox("Haul", card, 0, 3, 420, 130);
    AddImage(haul, Color(1, 1, 1, 0.06f), 22, false);
    auto* coin = MakeBox("Coin", haul, -150, 26, 50, 50);
    AddImage(coin, GOLD, 25, false);
    AddImage(MakeBox("Shine", coin, -6, 6, 22, 22), Color(1, 0.95f, 0.7f), 11, false);
    auto* money = MakeBox("MoneyText", haul, 30, 26, 300, 60);
    AddText(money, "", 50, GOLD)->fontStyle = Engine::UIText::FontStyle::BOLD;
    display->moneyText = money->gameObject();
    AddImage(MakeBox("Astronaut", haul, -150, -34, 44, 44), PALE, 22, false);
    auto* astronauts = MakeBox("AstronautText", haul, 30, -34, 300, 44);
    AddText(astronauts, "", 32, Color::white());
    display->astronautText = astronauts->gameObject();

    display->infoMessage = RichLabel(card, "InfoMessage", 0, -89, 440, 56, 18, PALE);
    auto* unlock = MakeBox("Unlock", card, 150, 91, 130, 30);
    AddImage(unlock, Color::FromBytes(250, 235, 33), 15);
    ShowKey(AddText(MakeBox("Label", unlock, 0, 0, 130, 30), "", 18, INK), "welcomeback_unlock");
    // Looking up the instance on each click, instead of capturing the local pointer, keeps the
    // listener harmless once the display is gone.
    unlock->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([] {
        if (WelcomeBackDisplay::Instance != nullptr) WelcomeBackDisplay::Instance->UnlockButton();
    });
    // Listed here so that SetData hides the button once the purchase is made.
    display->unlockObjects.emplace_back(unlock->gameObject());

    Engine::GameObject* label = nullptr;
    display->x2Button = ClaimButton(card, "X2Button", -162, 400, CHARGE, label);
    // The label variable is reused for the next button, so its value must be stored before the
    // second ClaimButton call overwrites it.
    display->x2ButtonText = label;
    display->x2Button->onClick.AddListener([] {
        if (WelcomeBackDisplay::Instance != nullptr) WelcomeBackDisplay::Instance->Get2xButton();
    });
    display->x3Button = ClaimButton(card, "X3Button", -256, 400, Color::FromBytes(186, 120, 255), label);
    display->x3ButtonText = label;
    display->x3Button->onClick.AddListener([] {
        if (WelcomeBackDisplay::Instance != nullptr) WelcomeBackDisplay::Instance->Get3xButton();
    });
    auto* x3Rect = RectTransform::Of(display->x3Button->gameObject());
    auto* gem = MakeBox("Gem", x3Rect, 138, 0, 34, 34);
    AddImage(gem, Color::FromBytes(90, 230, 255), 6, false);
    // The price is written out as text, apart from WelcomeBackDisplay::TRIPLE_GEMS, which is also
    // 75; a change to one needs the other.
    AddText(MakeBox("Price", x3Rect, 172, 0, 40, 40), "75", 24, INK);
    auto* x2Rect = RectTransform::Of(display->x2Button->gameObject());
    // Room for the longer words of the tag ("WERBUNG", "РЕКЛАМА").
    auto* adMark = MakeBox("AdMark", x2Rect, 136, 0, 104, 34);
    AddImage(adMark, INK, 10, false);
    ShowKey(AddText(MakeBox("Label", adMark, 0, 0, 96, 34), "", 22, CHARGE), "ad_tag");

    auto* skip = MakeBox("ContinueButton", card, 0, -332, 260, 60);
    // The clear image leaves only the words visible, which makes this the quietest of the three
    // ways to collect.
    AddImage(skip, Color::clear());
    ShowKey(AddText(MakeBox("Label", skip, 0, 0, 260, 60), "", 26, Color(1, 1, 1, 0.7f)), "welcomeback_continue");
    skip->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([] {
        if (WelcomeBackDisplay::Instance != nullptr) WelcomeBackDisplay::Instance->ContinueButton();
    });
    holder->SetActive(true);
}

void ShowWelcomeBackPictures(const std::string& gemSprite, const std::string& astronautSprite) {
    RectTransform* card = PopupCard();
    if (card == nullptr) return;
    ShowPicture(card, GEM_SIGN, gemSprite);
    ShowPicture(card, ASTRONAUT_SIGN, astronautSprite);
}

}  // namespace Ondara
