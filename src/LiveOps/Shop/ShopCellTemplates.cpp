/*
 * Builds in code the template cells and item boxes that the shop copies for display.
 * BuildShopTemplates creates an inactive holder, has the templates made under it and stores them
 * in ShopUIAssetsController. A cell builder makes a root with a header, adds labels, icons and
 * pills, and hands the changeable parts to its view's fields, through which the view can update
 * them. Clicks reach the view by a ShopCellButton that holds the view and a captureless function.
 * Parts that depend on state, such as discount stickers, the full banner and the event packs,
 * start hidden.
 */
#include "LiveOps/Shop/ShopCellTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Components/PercentBar.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Shop/EventOfferItemCellView.h"
#include "LiveOps/Shop/GemOffersItemCellView.h"
#include "LiveOps/Shop/GemVaultItemCellView.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/MeteorTurretPromoItemCellView.h"
#include "LiveOps/Shop/PremiumMembershipItemCellView.h"
#include "LiveOps/Shop/ShopCellButton.h"
#include "LiveOps/Shop/ShopPlaceholderCellView.h"
#include "LiveOps/Shop/ShopSeams.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Shop {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Positions count from the parent's centre, so -HALF and HALF are a cell's side edges. A 280 wide
// button centred at HALF - 170 ends 30 units short of the right edge, and a 180 wide disk at -HALF
// + 130 starts 40 units inside the left one.
constexpr float HALF = SHOP_CELL_WIDTH / 2;
constexpr float HEADER_HEIGHT = SHOP_CELL_HEADER_HEIGHT;
constexpr float GEM_BOX_HEIGHT = 150;
constexpr float GEM_BOX_SPACING = 14;
constexpr const char* PREMIUM_SPRITE = "boost/premium";

const Color CELL = Color::FromBytes(22, 30, 64, 240);
const Color HEADER = Color::FromBytes(38, 50, 104, 255);
const Color EVENT_CELL = Color::FromBytes(70, 24, 40, 240);
const Color PREMIUM_CELL = Color::FromBytes(52, 34, 86, 240);
const Color STICKER = Color::FromBytes(230, 60, 80);
const Color STRUCK = Color::FromBytes(170, 176, 200);
const Color VAULT_FILL = Color::FromBytes(90, 200, 255);
const Color VAULT_FULL = Color::FromBytes(255, 120, 90);

// A green buy button with a price label; its image, button and label.
struct BuyParts {
    Engine::Image* image;
    ShopCellButton* button;
    Engine::UIText* price;
};
// Builds the image, the click binding and the label on one box and returns the three, so the
// caller can store them in its view. The action must cast to a type the passed view really has,
// because ShopCellButton only knows it as a Behaviour and static_cast checks nothing at run time.
// Sizes follow the button: at 280 by 100 the corner radius is about 33 and the label 250 by 76.
// The label starts empty, for the view to fill.
BuyParts BuyButton(const std::string& name, RectTransform* parent, float x, float y, float width, float height, Engine::Behaviour* view,
                   ShopCellButton::Action action) {
    auto* rect = MakeBox(name, parent, x, y, width, height);
    Engine::Image* image = AddImage(rect, BUY, height / 3);
    ShopCellButton* button = BindButton(rect, view, action);
    Engine::UIText* price = Label("Price", rect, "", 0, 0, width - 30, height - 24, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    return {image, button, price};
}

// A red corner sticker with the discount's time left, and the list price struck above the button.
void DiscountParts(RectTransform* parent, float x, float y, float preDiscountY, Engine::Ref<Engine::GameObject>& sticker,
                   Engine::Ref<Engine::UIText>& time, Engine::Ref<Engine::UIText>& preDiscount) {
    // The three references are fields of the caller's view, filled in here. Sticker and struck
    // price start hidden, so a cell without a running discount shows neither; the timer is a child
    // of the sticker and hides along with it.
    auto* pill = Pill("DiscountSticker", parent, x, y, 220, 60, STICKER);
    time = Label("Time", pill, "00:00:00", 0, 0, 200, 48, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    sticker = pill->gameObject();
    pill->gameObject()->SetActive(false);
    preDiscount = Label("PreDiscountPrice", parent, "", HALF - 170, preDiscountY, 260, 44, 32, STRUCK, TextAlign::CENTER);
    preDiscount->gameObject()->SetActive(false);
}

ItemBoxView* GemBox(RectTransform* parent) {
    auto* root = MakeBox("GemItemBox", parent, 0, 0, SHOP_CELL_WIDTH - 60, GEM_BOX_HEIGHT);
    auto* box = root->gameObject()->AddComponent<ItemBoxView>();
    AddImage(root, CARD, 26, false);
    auto* disk = MakeBox("Disk", root, -(SHOP_CELL_WIDTH - 60) / 2 + 90, 0, 124, 124);
    AddImage(disk, DISK, 62, false);
    box->itemImage = Icon("Image", disk, HudIcons::GEM, 0, 0, 100);
    box->titleText = Label("Title", root, "", -70, 22, 440, 56, 40, HudIcons::TEXT, TextAlign::LEFT, true);
    // KeyLabel returns the text, so the tag is reached as its parent: switching that object hides
    // pill and words together. Both tags have the same spot, which works because a gem offer is
    // marked popular or best by its store key, never both.
    box->mostPopularTag = KeyLabel("Popular", Pill("PopularTag", root, -190, -38, 200, 46, HudIcons::ACCENT), "ufostore_badge_popular",
                                   0, 0, 184, 38, 26, DARK_TEXT, TextAlign::CENTER, true)
                              ->transform()->parent()->gameObject();
    box->bestOfferTag = KeyLabel("Best", Pill("BestTag", root, -190, -38, 200, 46, HudIcons::CYAN), "ufostore_badge_best", 0, 0, 184, 38, 26,
                                 DARK_TEXT, TextAlign::CENTER, true)
                            ->transform()->parent()->gameObject();
    box->preDiscountText = Label("PreDiscount", root, "", 200, 44, 200, 40, 28, STRUCK, TextAlign::CENTER);
    box->preDiscountText->gameObject()->SetActive(false);
    const BuyParts buy = BuyButton("BuyButton", root, (SHOP_CELL_WIDTH - 60) / 2 - 150, -8, 250, 96, box,
                                   [](Engine::Behaviour& view) { static_cast<ItemBoxView&>(view).BuyItem(); });
    box->buyButtonImage = buy.image;
    box->buyButton = buy.button;
    box->priceText = buy.price;
    // The icon is a child of the button and hides with it; at -92 and 44 wide it starts 11 units
    // inside the left edge of the 250 wide button.
    box->currencyIcon = Icon("Currency", RectTransform::Of(buy.image->gameObject()), HudIcons::GEM, -92, 0, 44);
    box->activeButtonSprite = "";
    box->gemCurrencySprite = HudIcons::GEM;
    box->moneyCurrencySprite = HudIcons::COIN;
    return box;
}

// A small square box of the daily discounts.
ItemBoxView* SquareBox(RectTransform* parent) {
    constexpr float SIDE = 300;
    auto* root = MakeBox("ItemBox", parent, 0, 0, SIDE, 380);
    auto* box = root->gameObject()->AddComponent<ItemBoxView>();
    AddImage(root, CARD, 26, false);
    box->titleText = Label("Title", root, "", 0, 150, SIDE - 30, 50, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* disk = MakeBox("Disk", root, 0, 40, 150, 150);
    AddImage(disk, DISK, 75, false);
    box->itemImage = Icon("Image", disk, "", 0, 0, 120);
    box->preDiscountText = Label("PreDiscount", root, "", 0, -64, SIDE - 40, 40, 28, STRUCK, TextAlign::CENTER);
    box->preDiscountText->gameObject()->SetActive(false);
    const BuyParts buy = BuyButton("BuyButton", root, 0, -134, SIDE - 50, 84, box,
                                   [](Engine::Behaviour& view) { static_cast<ItemBoxView&>(view).BuyItem(); });
    box->buyButtonImage = buy.image;
    box->buyButton = buy.button;
    box->priceText = buy.price;
    box->currencyIcon = Icon("Currency", RectTransform::Of(buy.image->gameObject()), HudIcons::GEM, -86, 0, 40);
    box->gemCurrencySprite = HudIcons::GEM;
    box->moneyCurrencySprite = HudIcons::COIN;
    return box;
}

GemOffersItemCellView* GemOffers(RectTransform* parent) {
    // MakeCell fills root through a reference and returns the view, so root is usable only after
    // that call.
    RectTransform* root = nullptr;
    auto* view = MakeCell<GemOffersItemCellView>("GemOffersCell", parent, HEADER_HEIGHT + 40, CELL, "gemoffers_header", root);
    auto* items = MakeStretched("Items", root);
    // Lowers the top of the stretched area to 16 units under the header, so boxes added beneath
    // itemsParentObject do not cover the title.
    items->SetOffsetMax({0, -HEADER_HEIGHT - 16});
    auto* layout = items->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = GEM_BOX_SPACING;
    layout->childControlCrossSize = false;
    view->itemsParentObject = items;
    return view;
}

// Shared by the turret and solar cells, whose views both convert to ItemPromoItemCellView, the
// type the action casts back to. y is the button's centre; the struck price goes 80 higher. With y
// = -90 the button's top is at -40 and the 44 tall label's lower edge at -32, so 8 units stay free
// between them.
void PromoPrice(ItemPromoItemCellView* view, RectTransform* root, float y) {
    const BuyParts buy = BuyButton("BuyButton", root, HALF - 170, y, 280, 100, view,
                                   [](Engine::Behaviour& cell) { static_cast<ItemPromoItemCellView&>(cell).BuyItem(); });
    view->priceText = buy.price;
    DiscountParts(root, -HALF + 150, -HEADER_HEIGHT / 2 - 40, y + 80, view->remainingDiscountSticker, view->remainingDiscountTimeText,
                  view->preDiscountPriceText);
}

MeteorTurretPromoItemCellView* MeteorTurret(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<MeteorTurretPromoItemCellView>("MeteorTurretCell", parent, 380, CELL, "turret_header", root);
    auto* disk = MakeBox("Disk", root, -HALF + 130, -50, 180, 180);
    AddImage(disk, DISK, 90, false);
    Icon("Turret", disk, HudIcons::TURRET, 0, 0, 140);
    KeyLabel("Lifetime", root, "turret_earnings", -40, 40, 420, 48, 32, SOFT_TEXT, TextAlign::LEFT);
    auto* gems = Pill("Gems", root, -60, -30, 380, 64, HudIcons::PANEL);
    Icon("Gem", gems, HudIcons::GEM, -160, 0, 48);
    view->lifeTimeGemEarningText = Label("Value", gems, "0", 30, 0, 300, 52, 36, HudIcons::CYAN, TextAlign::LEFT, true);
    auto* money = Pill("Money", root, -60, -110, 380, 64, HudIcons::PANEL);
    Icon("Coin", money, HudIcons::COIN, -160, 0, 48);
    view->lifeTimeMoneyEarningText = Label("Value", money, "0", 30, 0, 300, 52, 36, HudIcons::GOLD, TextAlign::LEFT, true);
    PromoPrice(view, root, -90);
    return view;
}

ItemPromoItemCellView* AdvancedSolarPanel(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<ItemPromoItemCellView>("AdvancedSolarPanelCell", parent, 340, CELL, "ufostore_advancedsolarpanels", root);
    auto* disk = MakeBox("Disk", root, -HALF + 130, -40, 180, 180);
    AddImage(disk, DISK, 90, false);
    Icon("Solar", disk, HudIcons::BOLT, 0, 0, 130);
    KeyLabel("Offline", root, "shop_solar_offline", -40, -40, 420, 90, 34, HudIcons::TEXT, TextAlign::LEFT, true);
    PromoPrice(view, root, -70);
    return view;
}

// A captioned bar of the collector; its fill image and the value text on it.
PercentBar* VaultBar(const std::string& name, RectTransform* parent, float y, const char* captionKey, Color fill, Engine::Image** fillImage,
                     Engine::Ref<Engine::UIText>& value) {
    constexpr float WIDTH = 560;
    constexpr float X = -150;
    // Caption and track meet at y + 22, so a bar fills y - 22 to y + 58. GemVault places its two
    // at 20 and -80, which leaves 20 units between the upper track (ending at -2) and the lower
    // caption (starting at -22).
    KeyLabel(std::string(name) + "Caption", parent, captionKey, X, y + 40, WIDTH, 36, 28, SOFT_TEXT, TextAlign::LEFT);
    auto* track = MakeBox(name, parent, X, y, WIDTH, 44);
    AddImage(track, DISK, 22, false);
    // The fill is placed at the track's left edge, -280, and its pivot then moved to its own left
    // side, so it covers the track exactly. Resizing it keeps the left end in place and moves only
    // the right; with a centred pivot the bar would shrink towards its middle.
    auto* barRect = MakeBox("Fill", track, -WIDTH / 2, 0, WIDTH, 44);
    barRect->SetPivot({0, 0.5f});
    Engine::Image* image = AddImage(barRect, fill, 22, false);
    // fillImage may be null when the caller has no need to recolour the fill, as for the bonus
    // bar.
    if (fillImage != nullptr) *fillImage = image;
    auto* bar = track->gameObject()->AddComponent<PercentBar>();
    bar->_barObj = barRect->gameObject();
    bar->newMode = true;
    value = Label("Value", track, "0", 0, 0, WIDTH - 20, 40, 30, HudIcons::TEXT, TextAlign::CENTER, true);
    return bar;
}

GemVaultItemCellView* GemVault(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<GemVaultItemCellView>("GemVaultCell", parent, 500, CELL, "ufostore_gemcollector", root);
    view->levelText = Label("Level", root, "", -150, 110, 560, 48, 34, HudIcons::ACCENT, TextAlign::LEFT, true);
    Engine::Image* fill = nullptr;
    view->gatheredGemBar = VaultBar("GatheredBar", root, 20, "gemcollector_gathered", VAULT_FILL, &fill, view->gatheredGemText);
    // The view gets the fill image and both colours so that it can recolour the bar; the bar is
    // built in the not-full colour, in step with the full banner, which starts hidden.
    view->sliderFillImage = fill;
    view->sliderFullColor = VAULT_FULL;
    view->sliderNotFullColor = VAULT_FILL;
    view->bonusGemBar = VaultBar("BonusBar", root, -80, "gemcollector_bonus", HudIcons::GREEN, nullptr, view->bonusGemText);
    auto* capacity = MakeBox("Capacity", root, -150, -140, 560, 44);
    KeyLabel("Label", capacity, "gemcollector_capacity", -130, 0, 300, 40, 28, SOFT_TEXT, TextAlign::LEFT);
    view->capacityText = Label("Value", capacity, "0", 140, 0, 260, 40, 30, HudIcons::TEXT, TextAlign::RIGHT, true);
    auto* total = Pill("Total", root, -150, -200, 420, 64, HudIcons::PANEL);
    Icon("Gem", total, HudIcons::GEM, -170, 0, 48);
    view->totalGemToGetText = Label("Value", total, "0", 30, 0, 320, 52, 38, HudIcons::CYAN, TextAlign::LEFT, true);
    auto* disk = MakeBox("Disk", root, HALF - 170, 40, 170, 170);
    AddImage(disk, DISK, 85, false);
    Icon("Gem", disk, HudIcons::GEM, 0, 0, 120);
    auto* full = Pill("FullBanner", root, HALF - 170, -50, 240, 50, VAULT_FULL);
    KeyLabel("Label", full, "gemcollector_full", 0, 0, 220, 42, 30, HudIcons::TEXT, TextAlign::CENTER, true);
    view->fullBanner = full->gameObject();
    full->gameObject()->SetActive(false);
    const BuyParts buy = BuyButton("BuyButton", root, HALF - 170, -170, 280, 100, view,
                                   [](Engine::Behaviour& cell) { static_cast<ItemPromoItemCellView&>(cell).BuyItem(); });
    view->priceText = buy.price;
    DiscountParts(root, HALF - 170, 120, -100, view->remainingDiscountSticker, view->remainingDiscountTimeText, view->preDiscountPriceText);
    return view;
}

PremiumMembershipItemCellView* Premium(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<PremiumMembershipItemCellView>("PremiumCell", parent, 420, PREMIUM_CELL, "premiummembership_header", root);
    auto* frame = MakeBox("Frame", root, -HALF + 140, -40, 200, 200);
    view->premiumFrameIcon = AddImage(frame, DISK, 100, false);
    view->premiumIcon = Icon("Crown", frame, PREMIUM_SPRITE, 0, 0, 150);
    view->defaultPremiumSprite = view->eventPremiumSprite = PREMIUM_SPRITE;
    auto* snow = MakeBox("SnowTop", frame, 0, 90, 180, 30);
    AddImage(snow, Color::white(), 15, false);
    view->christmasSnowTopIcon = snow->gameObject();
    snow->gameObject()->SetActive(false);
    KeyLabel("Description", root, "premiummembership_desc", -20, -20, 420, 200, 34, HudIcons::TEXT, TextAlign::LEFT);
    auto* priceBlock = MakeBox("PriceBlock", root, HALF - 170, -110, 280, 100);
    const BuyParts buy = BuyButton("BuyButton", priceBlock, 0, 0, 280, 100, view,
                                   [](Engine::Behaviour& cell) { static_cast<PremiumMembershipItemCellView&>(cell).BuyPremium(); });
    // The price block is the price label's parent: hidden together for members.
    Engine::UIText* price = buy.price;
    // The label was made inside the button; moving it one level up makes priceBlock, which also
    // holds the button, its direct parent. Its position is then set again, to the centre that
    // block and button share, so the price still lies on the button.
    price->transform()->SetParent(priceBlock->transform());
    view->priceText = price;
    RectTransform::Of(price->gameObject())->SetAnchoredPosition({0, 0});
    DiscountParts(root, -HALF + 140, 90, -30, view->remainingDiscountSticker, view->remainingDiscountTimeText, view->preDiscountPriceText);
    // Lies over the price block at the same HALF - 170, -110, so only one of the two should be
    // visible; this one starts hidden and the price block shown.
    auto* collect = MakeBox("GemCollectButton", root, HALF - 170, -110, 300, 100);
    AddImage(collect, BUY, 33);
    view->gemCollectButton = BindButton(collect, view, [](Engine::Behaviour& cell) {
        static_cast<PremiumMembershipItemCellView&>(cell).CollectDailyGems();
    });
    view->gemCollectButtonText = Label("Label", collect, "", 0, 0, 270, 70, 32, DARK_TEXT, TextAlign::CENTER, true);
    collect->gameObject()->SetActive(false);
    return view;
}

// One pack of the event offer: gems, spins and its price button.
Engine::GameObject* EventPack(const std::string& name, RectTransform* root, EventOfferItemCellView* view, Engine::Ref<Engine::UIText>& gems,
                              Engine::Ref<Engine::UIText>& spins, Engine::Ref<Engine::UIText>& price, ShopCellButton::Action buy) {
    // The packs share this place in the cell, spanning y -190 to 70, and start hidden; they would
    // overlap if more than one were shown at a time.
    auto* pack = MakeBox(name, root, 0, -60, SHOP_CELL_WIDTH - 60, 260);
    auto* gemPill = Pill("Gems", pack, -200, 60, 420, 96, HudIcons::PANEL);
    Icon("Gem", gemPill, HudIcons::GEM, -170, 0, 60);
    // gems, spins and price are references to the view's own fields. EventOffer passes a different
    // trio for each pack, so a mixed-up argument would put one pack's numbers into another.
    gems = Label("Value", gemPill, "", 30, 0, 320, 84, 30, HudIcons::CYAN, TextAlign::CENTER, true);
    auto* spinPill = Pill("Spins", pack, -200, -50, 420, 96, HudIcons::PANEL);
    spins = Label("Value", spinPill, "", 0, 0, 380, 84, 30, HudIcons::ACCENT, TextAlign::CENTER, true);
    price = BuyButton("BuyButton", pack, 280, 0, 280, 110, view, buy).price;
    pack->gameObject()->SetActive(false);
    return pack->gameObject();
}

EventOfferItemCellView* EventOffer(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<EventOfferItemCellView>("EventOfferCell", parent, 420, EVENT_CELL, "", root);
    // With an empty title key the header still gets a Title label, and the view writes into it.
    // The path must match the names Header and Title given in MakeCellRoot; when it finds nothing,
    // titleText stays unset.
    if (Engine::Transform* title = root->transform()->Find("Header/Title")) view->titleText = title->gameObject()->GetComponent<Engine::UIText>();
    auto* timer = Pill("Timer", root, -HALF + 150, -HEADER_HEIGHT / 2 - 40, 240, 60, HudIcons::PANEL);
    view->remainingTimeText = Label("Time", timer, "", 0, 0, 220, 48, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* off = Pill("DiscountOff", root, HALF - 110, -HEADER_HEIGHT / 2 - 40, 180, 90, STICKER);
    view->discountOffText = Label("Value", off, "", 0, 0, 170, 80, 28, HudIcons::TEXT, TextAlign::CENTER, true);
    view->priceText = Label("Price", root, "", 0, -HEADER_HEIGHT / 2 - 40, 300, 50, 34, HudIcons::TEXT, TextAlign::CENTER, true);
    view->priceText->gameObject()->SetActive(false);
    view->ultimateChristmas = EventPack("UltimateChristmas", root, view, view->ultimateChristmasGemText, view->ultimateChristmasSpinText,
                                        view->ultimateChristmasPriceText,
                                        [](Engine::Behaviour& cell) { static_cast<EventOfferItemCellView&>(cell).BuyUltimateChristmasPack(); });
    view->fastTrackChristmas = EventPack("FastTrackChristmas", root, view, view->fastChristmasGemText, view->fastChristmasSpinText,
                                         view->fastChristmasPriceText,
                                         [](Engine::Behaviour& cell) { static_cast<EventOfferItemCellView&>(cell).BuyFastChristmasPack(); });
    view->jumpXChristmas = EventPack("JumpXChristmas", root, view, view->jumpChristmasGemText, view->jumpChristmasSpinText,
                                     view->jumpChristmasPriceText,
                                     [](Engine::Behaviour& cell) { static_cast<EventOfferItemCellView&>(cell).BuyJumpChristmasPack(); });
    return view;
}

// A daily section whose owner has given no template yet: left out of the list.
ShopItemCellView* Placeholder(const std::string& name, RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<ShopPlaceholderCellView>(name, parent, HEADER_HEIGHT, CELL, "", root);
    // The holder's inactive state does not pass to a copy placed elsewhere, so the root itself is
    // switched off to keep copies of the placeholder hidden.
    root->gameObject()->SetActive(false);
    return view;
}

}  // namespace

// Lays out what the cells share: a card filling the root and a header bar on top with a centred
// title. titleKey must not be null, since its first character is read; an empty string means no
// key.
RectTransform* MakeCellRoot(const std::string& name, RectTransform* parent, float height, Color card, const char* titleKey) {
    auto* root = MakeBox(name, parent, 0, 0, SHOP_CELL_WIDTH, height);
    AddImage(MakeStretched("Card", root), card, 34, false);
    auto* header = MakeStretched("Header", root);
    // Anchored to both upper corners with the pivot on the top edge, the header keeps the cell's
    // full width (size delta 0) and hangs HEADER_HEIGHT down from the top, whatever the cell's
    // height.
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, HEADER_HEIGHT});
    header->SetAnchoredPosition({0, 0});
    AddImage(header, HEADER, 34, false);
    // A cell without a title key has its title written by its view.
    const auto title = *titleKey != '\0' ? KeyLabel : Label;
    // title is a function pointer, so both functions need the same signature and default arguments
    // do not apply: the full list must be written out.
    title("Title", header, titleKey, 0, 0, SHOP_CELL_WIDTH - 80, HEADER_HEIGHT - 20, 46, HudIcons::ACCENT, TextAlign::CENTER, true);
    return root;
}

// The button goes on the object that carries the image. Keeping the view in a Ref field, not
// captured in the action, lets OnCloned point a copy's button at the copy's view.
ShopCellButton* BindButton(RectTransform* rect, Engine::Behaviour* view, ShopCellButton::Action action) {
    auto* button = rect->gameObject()->AddComponent<ShopCellButton>();
    button->view = view;
    button->action = action;
    return button;
}

void BuildShopTemplates(ShopUIAssetsController& assets) {
    auto* holder = MakeBox("ShopTemplates", RectTransform::Of(assets.gameObject()), 0, 0, SHOP_CELL_WIDTH, 100);
    // Switching off the holder keeps the templates off the screen while most of their own active
    // flags stay on, so a copy of such a template put under an active parent shows at once.
    holder->gameObject()->SetActive(false);
    const ShopSeamSlots* seams = ShopSeams::Find();
    // A seam is optional twice over: the slots may be absent as a whole, or this one function
    // unset. In both cases a hidden placeholder takes the field; a seam that is set builds its
    // cell under the same holder.
    assets.DailyDiscountTemplate = seams != nullptr && seams->dailyDiscountTemplate ? seams->dailyDiscountTemplate(holder)
                                                                                    : Placeholder("DailyDiscountsCell", holder);
    assets.DailyRewardTemplate =
        seams != nullptr && seams->dailyRewardTemplate ? seams->dailyRewardTemplate(holder) : Placeholder("DailyRewardCell", holder);
    assets.EventOfferTemplate = EventOffer(holder);
    assets.GemOffersTemplate = GemOffers(holder);
    assets.GemVaultTemplate = GemVault(holder);
    assets.PremiumMembershipTemplate = Premium(holder);
    assets.AdvancedSolarPanelTemplate = AdvancedSolarPanel(holder);
    assets.MeteorTurretTemplate = MeteorTurret(holder);
    assets.ItemBoxView = SquareBox(holder);
    assets.GemItemBoxView = GemBox(holder);
}

}  // namespace Ondara::Shop
