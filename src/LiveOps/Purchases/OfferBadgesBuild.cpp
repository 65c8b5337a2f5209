/*
 * Builds two offers on one canvas: a turret badge, and a starter-pack badge with the popup it
 * opens. The code here makes the widgets, mostly with blank texts, and hands them to two display
 * components, whose methods answer the taps. The pack badge goes into a row of the HUD's left
 * column if the event manager has one, so that manager should exist before BuildOfferBadges runs.
 * Both badges and the popup start switched off.
 */
#include "LiveOps/Purchases/OfferBadgesBuild.h"

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Purchases/ProductPictures.h"
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::IAP {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Over the HUD, under the shop and the busy overlay.
constexpr int BADGES_SORTING_ORDER = 25;
// Its slide ends with its left edge on the column's.
constexpr float BADGE_SIZE = 2 * SpecialEventManager::STARTER_PACKS_SHOWN_X;

const Color CARD = Color::FromBytes(24, 30, 66);
const Color BOX = Color::FromBytes(38, 48, 98);
const Color TAG = Color::FromBytes(230, 60, 80);
const Color BUY = Color::FromBytes(70, 200, 120);
const Color INK = Color::FromBytes(16, 20, 40);

// Turns a box into a button that calls one method of a display; being a template, it serves both
// display classes. The display is looked up at each tap, so a tap after it is gone does nothing.
template <typename Display>
Engine::Button* Bind(RectTransform* rect, Display* display, void (Display::*action)()) {
    Engine::Ref<Display> target(display);
    return TapButton(rect, [target, action] {
        if (Display* d = target.Get()) (d->*action)();
    });
}

// One pack's box: picture, title, discount tag, gems, the US-only line and the buy button.
struct PackLabels {
    Engine::UIText* title;
    Engine::UIText* off;
    Engine::UIText* gems;
    Engine::UIText* price;
    // Left without an action here, since each pack has its own buy method; BuildOfferBadges binds
    // it.
    RectTransform* buy;
    // Handed on as an object and not as a text, so it can be switched on or off as a whole.
    Engine::GameObject* discountAmount;
};

PackLabels PackBox(const char* name, RectTransform* card, float x, const char* picture, const char* wasPrice) {
    auto* box = MakeBox(name, card, x, -70, 430, 800);
    AddImage(box, BOX, 36, false);
    PackLabels labels{};
    labels.title = Label("Title", box, "", 0, 340, 400, 70, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    Icon("Picture", box, picture, 0, 130, 300);
    auto* tag = Pill("OffTag", box, 140, 250, 130, 100, TAG);
    labels.off = Label("Off", tag, "", 0, 0, 120, 90, 28, Color::white(), TextAlign::CENTER, true);
    labels.gems = Label("Gems", box, "", 0, -70, 400, 60, 36, HudIcons::CYAN, TextAlign::CENTER, true);
    // The one text fixed at build time; the title, discount, gems and price start blank.
    auto* was = Label("DiscountAmount", box, wasPrice, 0, -140, 400, 50, 30, HudIcons::DIM_TEXT, TextAlign::CENTER);
    labels.discountAmount = was->gameObject();
    labels.buy = MakeBox("BuyButton", box, 0, -290, 360, 120);
    AddImage(labels.buy, BUY, 40);
    labels.price = Label("Price", labels.buy, "", 0, 0, 340, 100, 44, INK, TextAlign::CENTER, true);
    return labels;
}

void BuildTurretBadge(RectTransform* canvas) {
    auto* root = MakeBox("MeteorTurretBadge", canvas, -440, 150, 170, 170);
    // The display sits on the root while only the content is switched off, so its own object stays
    // active and it can bring the badge back.
    auto* display = root->gameObject()->AddComponent<MeteorTurretBadgeDisplay>();
    auto* content = MakeStretched("Content", root);
    // 85 is half the box's side of 170, which rounds the square into a disc.
    AddImage(content, HudIcons::PANEL, 85);
    Icon("Turret", content, HudIcons::TURRET, 0, 18, 100);
    display->timeRemainingText = Label("TimeRemaining", content, "", 0, -52, 160, 44, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    display->content = content->gameObject();
    Bind(content, display, &MeteorTurretBadgeDisplay::OpenTurretPanel);
    content->gameObject()->SetActive(false);
}

}  // namespace

SpecialPacksBadgeDisplay* BuildOfferBadges() {
    // The pictures have to be registered before the icons below ask for them by name.
    ProductPictures::RegisterAll();
    auto* canvas = MakeCanvas("OfferBadgesCanvas", BADGES_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    BuildTurretBadge(canvas);

    // The badge waits hidden in a row of the HUD's left column until the
    // event manager slides it in; the popup covers the screen from here.
    const SpecialEventManager* events = SpecialEventManager::Instance;
    // Any link may be missing: the manager, its column or the row. Null is passed along, and the
    // holder then becomes a stretched box on this canvas, so the badge is built either way.
    Engine::LayoutGroup* column = events != nullptr ? events->UILeftVerticalLayoutGroup.Get() : nullptr;
    Engine::LayoutGroup* row = column != nullptr ? SpecialEvents::BadgeRow("StarterPacksBadge", RectTransform::Of(column->gameObject()),
                                                                          BADGE_SIZE + 13, SpecialEventManager::STARTER_PACKS_HIDDEN_PADDING)
                                                 : nullptr;
    RectTransform* holder = row != nullptr ? RectTransform::Of(row->gameObject()) : MakeStretched("StarterPacksBadge", canvas);
    // As with the turret, the display is not on the object that gets switched off: the badge below
    // is a child of this holder.
    auto* display = holder->gameObject()->AddComponent<SpecialPacksBadgeDisplay>();

    auto* badge = MakeBox("StarterPacksNotifyBadge", holder, 0, 0, BADGE_SIZE, BADGE_SIZE);
    AddImage(badge, HudIcons::PANEL, BADGE_SIZE / 2);
    Icon("Picture", badge, ProductPictures::STARTER_PACK_TWO, 0, 8, 104);
    auto* badgeTag = Pill("OffTag", badge, 34, -48, 96, 56, TAG);
    display->specialPacksNotifyBadgeOffText = Label("Off", badgeTag, "", 0, 0, 90, 52, 17, Color::white(), TextAlign::CENTER, true);
    Bind(badge, display, &SpecialPacksBadgeDisplay::OpenSpecialPacks);
    display->specialPacksNotifyBadge = badge->gameObject();
    badge->gameObject()->SetActive(false);
    // The row is laid out before the column around it, so the column works with a finished row.
    // Without a row there is nothing to lay out again.
    if (row != nullptr) {
        row->Rebuild();
        column->Rebuild();
    }

    auto* root = MakeStretched("StarterPacks", canvas);

    // Made before the card, so the card lies over it; a tap beside the card lands on the shade and
    // closes the popup.
    auto* shade = MakeStretched("BlackBackground", root);
    AddImage(shade, Color::FromBytes(0, 0, 0, 170));
    Bind(shade, display, &SpecialPacksBadgeDisplay::CloseSpecialPacks);
    // The shade and the card are separate objects under a root that stays active, so opening the
    // popup means switching on both.
    display->blackBackgroundUI = shade->gameObject();
    shade->gameObject()->SetActive(false);

    auto* card = MakeBox("SpecialPacksUI", root, 0, 0, 960, 1260);
    AddImage(card, CARD, 48);
    KeyLabel("Title", card, "starter_pack_title", 0, 540, 800, 90, 62, HudIcons::ACCENT, TextAlign::CENTER, true);
    display->displayPanelEndDateCounter = Label("Counter", card, "", 0, 450, 800, 60, 36, HudIcons::TEXT, TextAlign::CENTER);
    auto* close = MakeBox("CloseButton", card, 420, 570, 90, 90);
    AddImage(close, Color::clear());  // the cross's whole box takes the tap
    Icon("Cross", close, HudIcons::CLOSE, 0, 0, 70);
    Bind(close, display, &SpecialPacksBadgeDisplay::CloseSpecialPacks);

    // The boxes are 430 wide, so centres at -230 and 230 make them span -445 to -15 and 15 to 445:
    // a gap of 30 between them, and 35 to each edge of the 960 wide card.
    const PackLabels one = PackBox("PackOne", card, -230, ProductPictures::STARTER_PACK_ONE, "$5.99");
    const PackLabels two = PackBox("PackTwo", card, 230, ProductPictures::STARTER_PACK_TWO, "$9.99");
    // PackLabels lives only during the build, so each widget has to be handed to the display here;
    // one left out would be out of its reach.
    display->specialPackOneTitleText = one.title;
    display->specialPacksOneOffText = one.off;
    display->specialPackOneGemPriceText = one.gems;
    display->specialPackOnePriceText = one.price;
    display->specialPackOneDiscountAmountText = one.discountAmount;
    Bind(one.buy, display, &SpecialPacksBadgeDisplay::BuySpecialPackOne);
    display->specialPackTwoTitleText = two.title;
    display->specialPacksTwoOffText = two.off;
    display->specialPackTwoGemPriceText = two.gems;
    display->specialPackTwoPriceText = two.price;
    display->specialPackTwoDiscountAmountText = two.discountAmount;
    Bind(two.buy, display, &SpecialPacksBadgeDisplay::BuySpecialPackTwo);
    display->specialPacksUI = card->gameObject();
    card->gameObject()->SetActive(false);
    // The component belongs to its holder object; the caller only borrows the pointer.
    return display;
}

}  // namespace Ondara::IAP
