/*
 * Builds the two popups in code and wires their labels and buttons to the displays that run them.
 * Popup makes the common frame of canvas, dimmed background and card, hidden at first. A Pack
 * record then tells the page and column builders which of the display's references to fill and
 * which method its button calls. From then on the displays own the content: they write the texts
 * and switch the objects on and off. Callbacks hold a Ref to the display and check it on each tap.
 */
#include <functional>
#include <string>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"
#include "LiveOps/SpecialEvents/EventPictures.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/HalloweenBadgeDisplay.h"
#include "LiveOps/SpecialEvents/HalloweenDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventCountdownDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

// The Christmas and Halloween pack popups over the HUD.
namespace Ondara::SpecialEvents {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using UIText = Engine::UIText;

// Over the HUD and the named panels, under the wheel.
constexpr int PACKS_SORTING_ORDER = 32;
// An alpha of 245 out of 255 leaves the card almost opaque over the dimmed HUD.
const Color FESTIVE = Color::FromBytes(150, 24, 40, 245);
const Color SPOOKY = Color::FromBytes(60, 30, 90, 245);

// Returns the label it was given, so the call can wrap the creation of a label. Texts with tags
// such as the line breaks in the gem amounts need it.
UIText* Rich(UIText* label) {
    label->richText = true;
    return label;
}

// A buy button whose label shows the store's price once the products know it.
UIText* PriceButton(const std::string& name, RectTransform* parent, float x, float y, float width, std::function<void()> buy) {
    // The label is returned rather than the button, since the display later replaces its
    // "pack_buy" caption with the price. It is 30 narrower than the button, which leaves a margin
    // of 15 on each side.
    auto* button = MakeBox(name, parent, x, y, width, 110);
    AddImage(button, BUY, 44);
    TapButton(button, std::move(buy));
    return KeyLabel("Price", button, "pack_buy", 0, 0, width - 30, 84, 44, DARK_TEXT, TextAlign::CENTER, true);
}

// What the callers need from a new popup: the card to build on, and the two objects that must be
// shown and hidden together.
struct PopupParts {
    RectTransform* card = nullptr;
    Engine::GameObject* dim = nullptr;
    Engine::GameObject* root = nullptr;
};

// The close callback is handed to the card's cross. The dimmed background and the root are
// siblings on one canvas, with the background made first so that it lies behind the card.
PopupParts Popup(const std::string& name, Color color, std::function<void()> close) {
    auto* canvas = MakeCanvas(name + "Canvas", PACKS_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* dim = MakeStretched(name + "Background", canvas);
    AddImage(dim, POPUP_DIM, 0, true);
    auto* root = MakeStretched(name, canvas);
    auto* card = MakeBox("Card", root, 0, 0, 1000, 1560);
    AddImage(card, color, 48, true);
    CloseCross(card, 420, 700, 100, std::move(close));
    // Both start inactive, so a popup stays out of sight until its display opens it.
    dim->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return {card, dim->gameObject(), root->gameObject()};
}

// A pack's name, the display's texts it fills and the display's method that buys it.
template <typename Display>
struct Pack {
    // The records are filled by position. The four references have the same type, so swapping two
    // of them would compile and put texts in the wrong labels. The name key also serves as the
    // object name of a column.
    const char* nameKey;
    // Points at a field of the display, which the builder assigns when it has made the label; the
    // display must therefore exist before its pack is described.
    Engine::Ref<UIText>* gems;
    Engine::Ref<UIText>* spins;  // none at Halloween
    Engine::Ref<UIText>* off;
    Engine::Ref<UIText>* price;
    // A pointer to a method, so one BuyButton serves every pack of either display.
    void (Display::*buy)();
    // Shown as it stands, without localization.
    const char* saving;
};

// The pack's buy button, centred across its page or column; it buys while the display is there.
template <typename Display>
void BuyButton(Display& display, const Pack<Display>& pack, RectTransform* parent, float y, float width) {
    // The callback outlives this call, while the pack is usually a temporary of the caller. It
    // therefore copies the method pointer and holds a Ref to the display instead of capturing
    // references.
    Engine::Ref<Display> target(&display);
    *pack.price = PriceButton("BuyButton", parent, 0, y, width, [target, buy = pack.buy] {
        // A display that is gone yields null, and the tap then does nothing.
        if (Display* shown = target.Get()) (shown->*buy)();
    });
}

// One of three packs side by side on a faint backing.
RectTransform* PackColumn(const char* name, RectTransform* parent, float x, float y, float height) {
    // Columns are 310 wide and placed at -320, 0 and 320, which leaves gaps of 10 and a total
    // width of 950 on the card's 1000.
    auto* column = MakeBox(name, parent, x, y, 310, height);
    AddImage(column, Color::FromBytes(255, 255, 255, 24), 30, false);
    return column;
}

using ChristmasPack = Pack<ChristmasBadgeDisplay>;
using HalloweenPack = Pack<HalloweenDisplay>;

// A full page for a single pack. Its labels start empty apart from the name and the saving, and
// are assigned to the display's references through the pack; the page itself goes back through the
// last parameter.
void ChristmasPage(ChristmasBadgeDisplay& display, RectTransform* card, const char* name, float iconSize,
                   const ChristmasPack& pack, Engine::Ref<UIText>& discountAmount, Engine::Ref<Engine::GameObject>& page) {
    auto* root = MakeStretched(name, card);
    // The icon size is what sets the pages apart at a glance: 420 for the ultimate pack, 380 for
    // the fast track and 340 for the jump start.
    Icon("Gift", root, EventPictures::GIFT, 0, 290, iconSize);
    auto* ribbon = Pill("Discount", root, 250, 400, 210, 130, HudIcons::ACCENT);
    *pack.off = Rich(Label("Off", ribbon, "", 0, 0, 190, 110, 40, DARK_TEXT, TextAlign::CENTER, true));
    KeyLabel("Name", root, pack.nameKey, 0, 40, 900, 80, 54, HudIcons::GOLD, TextAlign::CENTER, true);
    *pack.gems = Rich(Label("Gems", root, "", 0, -90, 800, 130, 44, HudIcons::TEXT, TextAlign::CENTER, true));
    *pack.spins = Label("Spins", root, "", 0, -210, 800, 64, 44, HudIcons::CYAN, TextAlign::CENTER, true);
    discountAmount = Label("Saving", root, pack.saving, 0, -290, 800, 56, 38, HudIcons::GOLD, TextAlign::CENTER, true);
    BuyButton(display, pack, root, -440, 460);
    page = root->gameObject();
    // Each page starts hidden, as the single pages and the trilogy share the same area of the card
    // and would overlap if shown together.
    root->gameObject()->SetActive(false);
}

// The narrow form of a pack, for the page that offers three at once. Here the saving label is
// handed back as a game object, whereas ChristmasPage hands back the text itself.
void TrilogyColumn(ChristmasBadgeDisplay& display, RectTransform* page, float x, const ChristmasPack& pack,
                   Engine::Ref<Engine::GameObject>& discountAmount) {
    auto* column = PackColumn(pack.nameKey, page, x, -40, 1000);
    Icon("Gift", column, EventPictures::GIFT, 0, 340, 150);
    KeyLabel("Name", column, pack.nameKey, 0, 200, 290, 110, 36, HudIcons::GOLD, TextAlign::CENTER, true);
    *pack.off = Rich(Label("Off", column, "", 0, 80, 280, 100, 36, HudIcons::ACCENT, TextAlign::CENTER, true));
    *pack.gems = Rich(Label("Gems", column, "", 0, -50, 290, 120, 32, HudIcons::TEXT, TextAlign::CENTER, true));
    *pack.spins = Label("Spins", column, "", 0, -160, 290, 56, 34, HudIcons::CYAN, TextAlign::CENTER, true);
    discountAmount =
        Label("Saving", column, pack.saving, 0, -230, 290, 50, 30, HudIcons::GOLD, TextAlign::CENTER, true)->gameObject();
    BuyButton(display, pack, column, -380, 270);
}

void ChristmasPopup(ChristmasBadgeDisplay& display) {
    // Held by the close callback in place of the plain reference, so that a tap after the display
    // has gone is harmless.
    Engine::Ref<ChristmasBadgeDisplay> target(&display);
    const PopupParts popup = Popup("ChristmasPacks", FESTIVE, [target] {
        if (ChristmasBadgeDisplay* shown = target.Get()) shown->CloseChristmasPack();
    });
    RectTransform* card = popup.card;
    KeyLabel("Title", card, "christmas_packs_title", 0, 690, 760, 90, 62, HudIcons::GOLD, TextAlign::CENTER, true);
    // The display writes this countdown itself, while the one at the foot of the card gets its own
    // component.
    display.displayPanelEndDateCounter = Label("EndsIn", card, "", 0, 610, 800, 60, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    // The Christmas sale as a whole, under the day's offers.
    Label("SaleEnds", card, "", 0, -720, 800, 50, 34, SOFT_TEXT, TextAlign::CENTER)->gameObject()->AddComponent<SpecialEventCountdownDisplay>();

    using D = ChristmasBadgeDisplay;
    // The three single pages come first. Each pack appears again in the trilogy below with its own
    // set of labels but the same buy method, so either button buys the same product.
    ChristmasPage(display, card, "UltimatePage", 420,
                  {"pack_ultimate_xmas", &display.ultimateGemAmountText, &display.ultimateSpinAmountText, &display.fiftyOffText,
                   &display.priceUltimatePackText, &D::BuyUltimateChristmasPack, "-50%"},
                  display.ultimateDiscountAmountText, display.ultimateChristmasPackObject);
    ChristmasPage(display, card, "FastTrackPage", 380,
                  {"pack_fast_track_xmas", &display.fastTrackGemAmountText, &display.fastTrackSpinAmountText,
                   &display.fourtyOffText, &display.priceFastTrackPackText, &D::BuyFastTrackNewYearPack, "-40%"},
                  display.fastTrackDiscountAmountText, display.fastTrackNewYearPackObject);
    ChristmasPage(display, card, "JumpStartPage", 340,
                  {"pack_jump_start_xmas", &display.jumpStartGemAmountText, &display.jumpStartSpinAmountText,
                   &display.thirtyOffText, &display.priceJumpStartPackText, &D::BuyJumpStartXMasPack, "-30%"},
                  display.jumpStartDiscountAmountText, display.jumpStartXmasPackObject);

    // The trilogy's columns run from the largest saving on the left to the smallest on the right:
    // 50, 40 and 30 percent.
    auto* trilogy = MakeStretched("TrilogyPage", card);
    TrilogyColumn(display, trilogy, -320,
                  {"pack_ultimate_xmas", &display.trilogyUltimateGemAmountText, &display.trilogyUltimateSpinAmountText,
                   &display.trilogyFiftyOffText, &display.trilogyPriceUltimatePackText, &D::BuyUltimateChristmasPack, "-50%"},
                  display.trilogyUltimateDiscountAmount);
    TrilogyColumn(display, trilogy, 0,
                  {"pack_fast_track_xmas", &display.trilogyFastTrackGemAmountText, &display.trilogyFastTrackSpinAmountText,
                   &display.trilogyFourtyOffText, &display.trilogyPriceFastTrackPackText, &D::BuyFastTrackNewYearPack, "-40%"},
                  display.trilogyFastTrackDiscountAmount);
    TrilogyColumn(display, trilogy, 320,
                  {"pack_jump_start_xmas", &display.trilogyJumpStartGemAmountText, &display.trilogyJumpStartSpinAmountText,
                   &display.trilogyThirtyOffText, &display.trilogyPriceJumpStartPackText, &D::BuyJumpStartXMasPack, "-30%"},
                  display.trilogyJumpStartDiscountAmount);
    display.trilogyChristmasPackObject = trilogy->gameObject();
    // Hidden here because TrilogyColumn, unlike ChristmasPage, does not hide the page it builds
    // on.
    trilogy->gameObject()->SetActive(false);

    // The display gets the root and the dimmed background separately, since neither contains the
    // other.
    display.christmasPackageParent = popup.root;
    display.blackBackgroundUI = popup.dim;
    // The badge's picture per offer, the same in every language.
    for (const auto& locale : Engine::Localization::LocalizationSettings::Current().AvailableLocales()) {
        // One record for each available locale, so that a lookup by locale code finds an entry
        // whichever language is selected.
        display.christmasTitleSpritesList.push_back({locale.code, EventPictures::GIFT, EventPictures::GIFT, EventPictures::GIFT, EventPictures::SmallBadge("Christmas")});
    }
}

// Halloween packs carry no spins, so the pack's spins pointer is null and must not be followed
// here. The column is returned so that the caller can add to it.
RectTransform* HalloweenColumn(HalloweenDisplay& display, RectTransform* card, float x, const HalloweenPack& pack,
                               Engine::Ref<UIText>& discountAmount) {
    auto* column = PackColumn(pack.nameKey, card, x, -80, 1080);
    Icon("Pumpkin", column, EventPictures::SmallBadge("Halloween"), 0, 380, 170);
    KeyLabel("Name", column, pack.nameKey, 0, 230, 290, 110, 36, HudIcons::ACCENT, TextAlign::CENTER, true);
    *pack.off = Label("Off", column, "", 0, 130, 290, 60, 40, HudIcons::GOLD, TextAlign::CENTER, true);
    *pack.gems = Rich(Label("Gems", column, "", 0, 10, 290, 120, 32, HudIcons::TEXT, TextAlign::CENTER, true));
    discountAmount = Label("Saving", column, pack.saving, 0, -90, 290, 50, 30, HudIcons::GOLD, TextAlign::CENTER, true);
    BuyButton(display, pack, column, -420, 270);
    return column;
}

HalloweenDisplay* HalloweenPopup() {
    // The display is a component of the popup's own root and cannot exist before Popup returns.
    // The cross therefore gets an empty callback first, and the real one is added below.
    const PopupParts popup = Popup("HalloweenPacks", SPOOKY, [] {});
    auto* display = popup.root->AddComponent<HalloweenDisplay>();
    Engine::Ref<HalloweenDisplay> target(display);
    // This relies on CloseCross naming its button "CloseButton" and placing it directly under the
    // card; no step of the lookup is tested for null.
    popup.card->transform()->Find("CloseButton")->gameObject()->GetComponent<Engine::Button>()->onClick.AddListener([target] {
        if (HalloweenDisplay* shown = target.Get()) shown->CloseHalloweenPanel();
    });
    RectTransform* card = popup.card;
    auto* title = MakeBox("Title", card, 0, 690, 760, 100);
    display->halloweenTitleLocationImage = AddImage(title, Color::clear(), 0, false);
    KeyLabel("Text", title, "halloween_title", 0, 0, 760, 90, 62, HudIcons::ACCENT, TextAlign::CENTER, true);

    auto* counter = MakeBox("Counter", card, -50, 590, 600, 80);
    auto* row = counter->gameObject()->AddComponent<Engine::LayoutGroup>();
    row->axis = Engine::LayoutGroup::Axis::HORIZONTAL;
    // A starting value; the display sets the spacing again on each update, depending on whether
    // days are left.
    row->spacing = HalloweenDisplay::SPACING_WITH_DAYS;
    display->counterTimeHorizontalLayoutGroup = row;
    // The order of this list is the order of the labels in the row: days, hours, minutes, seconds.
    for (Engine::Ref<UIText>* part : {&display->dayCounterText, &display->hourCounterText, &display->minCounterText, &display->secCounterText}) {
        *part = Label("Part", counter, "", 0, 0, 300, 80, 48, HudIcons::TEXT, TextAlign::CENTER, true);
    }

    using D = HalloweenDisplay;
    HalloweenColumn(*display, card, -320,
                    {"pack_zombies_gems", &display->zombiePackGemAmountText, nullptr, &display->thirtyOffText,
                     &display->priceZombiesGemsText, &D::BuyZombiesGemPack, "-30%"},
                    display->zombiePackGemDiscountAmountText);
    HalloweenColumn(*display, card, 0,
                    {"pack_ghosts_chest", &display->ghostPackGemAmountText, nullptr, &display->fourtyOffText,
                     &display->priceGhostChestText, &D::BuyGhostChestPack, "-40%"},
                    display->ghostPackGemDiscountAmountText);
    // The third column is kept because this pack alone gets a line saying what its bundle holds,
    // placed between the saving and the buy button.
    RectTransform* vampires =
        HalloweenColumn(*display, card, 320,
                        {"pack_vampires_treasure", &display->vampirePackGemAmountText, nullptr, &display->fiftyOffText,
                         &display->priceVampiresTreasureText, &D::BuyVampireTreasurePack, "-50%"},
                        display->vampirePackGemDiscountAmountText);
    display->vampireBundleDescriptionText = Label("Bundle", vampires, "", 0, -210, 290, 110, 28, SOFT_TEXT, TextAlign::CENTER, true);
    // Opening and closing reach the dimmed background through this reference; without it the card
    // would appear over an undimmed HUD.
    display->blackBackgroundUI = popup.dim;
    return display;
}

}  // namespace

// The Christmas popup needs the display and its notify badge in place, so the HUD's event column
// has to be built before this call; otherwise that popup is left out. The Halloween popup brings
// its own display and is built in any case.
void BuildSeasonalPacks(SpecialEventManager& manager) {
    if (ChristmasBadgeDisplay* christmas = manager.christmasBadgeDisplay.Get(); christmas != nullptr && christmas->christmasNotifyBadge) {
        ChristmasPopup(*christmas);
    }
    manager.halloweenDisplay = HalloweenPopup();
}

}  // namespace Ondara::SpecialEvents
