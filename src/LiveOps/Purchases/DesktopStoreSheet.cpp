/*
 * Builds the purchase sheet of the desktop store and carries the player's choice back to it. Build
 * creates the sheet hidden and registers it as the store's presenter. Present notes which store is
 * asking and shows the product, a tap passes through Answer to that store, and Dismiss forgets the
 * store and hides the sheet.
 */
#include "LiveOps/Purchases/DesktopStoreSheet.h"

#include "Engine/UI/UIFactory.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Purchases/ProductPictures.h"
#include "LiveOps/Shop/PurchasableItemManager.h"

namespace Ondara::IAP {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::TextAlign;

// Over the busy overlay, under a rewarded video.
constexpr int SHEET_SORTING_ORDER = 140;

const Engine::Color SHADE = Engine::Color::FromBytes(0, 0, 0, 150);
const Engine::Color CARD = Engine::Color::FromBytes(246, 247, 251);
const Engine::Color INK = Engine::Color::FromBytes(24, 28, 44);
const Engine::Color MUTED = Engine::Color::FromBytes(110, 116, 140);
const Engine::Color BUY = Engine::Color::FromBytes(40, 120, 240);

// The cast gives null when there is no store or it is of another kind; callers then leave the
// presenter alone.
Services::LocalStoreService* DesktopStore() {
    return dynamic_cast<Services::LocalStoreService*>(Common::PurchasableItemManager::Store());
}

}  // namespace

DesktopStoreSheet* DesktopStoreSheet::Build() {
    auto* canvas = MakeCanvas("DesktopStoreCanvas", SHEET_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* presenter = canvas->gameObject()->AddComponent<DesktopStoreSheet>();
    auto* shade = MakeStretched("StoreSheet", canvas);
    AddImage(shade, SHADE);  // takes the taps meant for the game behind
    // The card is a child of the shade, so switching this one object shows or hides the whole
    // sheet.
    presenter->sheet = shade->gameObject();

    auto* card = MakeBox("Card", shade, 0, -690, 1040, 500);
    AddImage(card, CARD, 44);
    AddImage(MakeBox("Handle", card, 0, 225, 120, 12), Engine::Color::FromBytes(200, 204, 216), 6, false);
    KeyLabel("Store", card, "store_sheet_tag", 0, 175, 900, 50, 32, MUTED, TextAlign::CENTER);
    presenter->picture = Icon("Picture", card, HudIcons::GEM, -380, 65, 120);
    presenter->productText = Label("Product", card, "", 60, 95, 760, 70, 46, INK, TextAlign::LEFT, true);
    presenter->priceText = Label("Price", card, "", 60, 35, 760, 60, 40, MUTED, TextAlign::LEFT);

    // The buttons look the sheet up at each tap instead of keeping the raw pointer, so a tap that
    // comes after the sheet is gone does nothing.
    Engine::Ref<DesktopStoreSheet> self(presenter);
    auto* buy = MakeBox("BuyButton", card, 0, -80, 920, 110);
    AddImage(buy, BUY, 60);
    KeyLabel("Label", buy, "store_buy", 0, 0, 880, 90, 48, Engine::Color::white(), TextAlign::CENTER, true);
    TapButton(buy, [self] {
        if (DesktopStoreSheet* s = self.Get()) s->Answer(true);
    });
    auto* cancel = MakeBox("CancelButton", card, 0, -185, 920, 80);
    AddImage(cancel, Engine::Color::clear());  // a text button: its box takes the tap
    KeyLabel("Label", cancel, "store_cancel", 0, 0, 880, 70, 40, BUY, TextAlign::CENTER);
    TapButton(cancel, [self] {
        if (DesktopStoreSheet* s = self.Get()) s->Answer(false);
    });
    shade->gameObject()->SetActive(false);

    if (Services::LocalStoreService* store = DesktopStore()) store->SetPresenter(presenter);
    return presenter;
}

void DesktopStoreSheet::Present(Services::LocalStoreService& store, const Services::StoreProduct& product) {
    // Noted before the sheet becomes visible, so a tap on it has a store to answer.
    asking = &store;
    if (Engine::UIText* text = productText.Get()) text->text = product.title;
    if (Engine::UIText* text = priceText.Get()) text->text = product.localizedPriceText;
    if (Engine::Image* image = picture.Get()) image->sprite = ProductPictures::ForStoreKey(product.id);
    if (Engine::GameObject* object = sheet.Get()) object->SetActive(true);
}

void DesktopStoreSheet::Dismiss() {
    // From here on Answer does nothing, until the next Present.
    asking = nullptr;
    if (Engine::GameObject* object = sheet.Get()) object->SetActive(false);
}

// Only passes the choice on; the sheet stays up until Dismiss is called.
void DesktopStoreSheet::Answer(bool buy) {
    if (asking != nullptr) asking->Answer(buy);
}

void DesktopStoreSheet::OnDestroy() {
    // The scene goes while the sheet asks: the purchase ends as cancelled.
    Services::LocalStoreService* store = DesktopStore();
    // If another sheet has become the presenter, this one must neither unregister it nor answer
    // the purchase it is showing.
    if (store == nullptr || store->currentPresenter() != this) return;
    // Unregistered before the answer, so the store no longer points at this dying object while it
    // handles the cancellation.
    store->SetPresenter(nullptr);
    if (asking != nullptr) store->Answer(false);
}

}  // namespace Ondara::IAP
