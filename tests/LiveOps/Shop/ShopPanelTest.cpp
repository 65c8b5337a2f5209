/*
 * Builds the shop in a headless engine and checks which entries of a shop document are shown, what
 * the cells and boxes display, and what a purchase leaves in the wallet's neighbours, the store
 * and the database. Most tests call BuildShop first and then work through the Panel and Controller
 * singletons, while the wallet, store, database and engine are members the fixture supplies.
 * Entries pass through ShopPanelController::ShownEntries, which sorts and filters them and also
 * writes the premium discount to the controller. Views pick up later changes only as the engine
 * runs, so a test changes state, runs some time and then reads the texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Interface/Views/ShopItemBoxView.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/EventOfferItemCellView.h"
#include "LiveOps/Shop/GemOffersItemCellView.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"
#include "LiveOps/Shop/ShopFixture.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"
#include "LiveOps/Shop/ShopUIButtons.h"
#include "LiveOps/Shop/ShopUIHudView.h"

namespace Testing {
namespace {

using namespace Ondara::Shop;

// Only Order is set and every other field keeps its default, so a test must fill in the id,
// discount or date it cares about before it filters the document.
template <typename T>
std::shared_ptr<T> Entry(int order) {
    auto entry = std::make_shared<T>();
    entry->Order = order;
    return entry;
}

// Turns each shown entry into its tag and order, such as "!gemOffers 3", so that one vector
// comparison checks kind, sequence and omissions together. The filtering has side effects on the
// controller, and one test calls this for those alone.
std::vector<std::string> Shown(const ShopYaml& document) {
    std::vector<std::string> rows;
    for (const auto& item : ShopPanelController::ShownEntries(document)) {
        rows.push_back(std::string(TagOf(item->Kind())) + " " + std::to_string(item->Order));
    }
    return rows;
}

class ShopPanelTest : public ShopTest {
protected:
    // The active event offers discounts at positions below this count.
    void ActiveEventWith(int discounts) {
        // The end is taken once, when the helper is called, and captured by value. It therefore
        // stays put while a test moves the clock, which is what lets a timer of 05:00:00 fall to
        // 04:59:00 a minute later.
        const Engine::DateTime end = engine.clock().UtcNow() + Engine::TimeSpan::FromHours(5);
        ShopSeams::Get().activeEventDiscount = [discounts, end](int id) -> std::optional<ShopEventDiscount> {
            // Valid positions run from 0 to discounts - 1. With a count of 2, positions 0 and 1
            // get a discount, while 2 and any negative position get none.
            if (id < 0 || id >= discounts) return std::nullopt;
            return ShopEventDiscount{"ultimatechristmaspack", end};
        };
    }

    // The box becomes a child of the scroller's content, so it takes part in the panel's refreshes
    // like a built one. The default index of -1 stands for a box outside the daily discounts,
    // whose purchase marks no daily slot.
    ItemBoxView* GemBox(std::shared_ptr<PurchasableShopItem> item, bool canPurchase, int index = -1) {
        auto* box = Engine::Instantiate(ShopUIAssetsController::Instance->GemItemBoxView.Get(),
                                        Panel::Instance->scrollerContent->transform());
        box->SetData(std::move(item), canPurchase, index);
        return box;
    }

    // The item is a copy, so its price and discount can be changed without touching the catalogue
    // entry. The boost's Cost is different: it is written to the shared BoostManager, so that item
    // and boost agree on the price, and each call overwrites the last. The catalogue must already
    // hold the item, because the result of FindItem is dereferenced at once.
    std::shared_ptr<PurchasableShopItem> GemItem(float price, float discount) {
        auto item = std::make_shared<PurchasableShopItem>(*Controller::Instance->FindItem("Drill Coating"));
        Ondara::Boosts::BoostManager::Instance->GetBoostByName("Drill Coating").Cost = price;
        item->Price = price;
        item->Discount = discount;
        return item;
    }
};

TEST_F(ShopPanelTest, TheBuiltInShopShowsItsSectionsAsCellsInOrder) {
    BuildShop();
    std::vector<std::string> cells;
    Engine::Transform* content = Panel::Instance->scrollerContent->transform();
    for (int i = 0; i < content->childCount(); ++i) {
        Engine::GameObject* cell = content->GetChild(i)->gameObject();
        // Child i of the content is paired with PanelData[i], which holds only while the cells lie
        // in the same order as the data. Inactive children are skipped but still use up their
        // index.
        if (cell->activeSelf()) cells.push_back(cell->name() + " " + TagOf(Panel::Instance->PanelData[static_cast<std::size_t>(i)]->Kind()));
    }
    // The daily sections come with their owners' cells; no event runs.
    EXPECT_EQ(cells, (std::vector<std::string>{"Shop Item Cell 0 !dailyReward", "Shop Item Cell 1 !dailyDiscounts",
                                               "Shop Item Cell 2 !premiumMembership", "Shop Item Cell 3 !gemVault",
                                               "Shop Item Cell 4 !gemOffers", "Shop Item Cell 5 !itemPromo", "Shop Item Cell 6 !itemPromo"}));
    // Index 4 is the gem offers cell in the list above, so a change to the section order moves
    // this index too.
    EXPECT_EQ(content->GetChild(4)->Find("Items")->childCount(), 3) << "one box per gem pack";
}

TEST_F(ShopPanelTest, EntriesAreSortedAndFilteredWithTheirDiscountsCopied) {
    BuildShop();
    ShopYaml ordered;
    // Given as 3, 1, 2 and expected as 1, 2, 3, so the result cannot come from the document's own
    // order.
    ordered.ShopList = {Entry<GemOffersItem>(3), Entry<DailyRewardItem>(1), Entry<DailyDiscountsItem>(2)};
    EXPECT_EQ(Shown(ordered), (std::vector<std::string>{"!dailyReward 1", "!dailyDiscounts 2", "!gemOffers 3"}));

    ShopYaml offers;
    for (int id : {0, 1, 2}) {
        auto offer = Entry<EventOfferItem>(id);
        offer->DiscountId = id;
        offers.ShopList.push_back(offer);
    }
    EXPECT_TRUE(Shown(offers).empty()) << "no event runs";
    // The same document is filtered again after the event starts. Discount ids 0 and 1 now find a
    // discount, while id 2 still gets none and is dropped.
    ActiveEventWith(2);
    EXPECT_EQ(Shown(offers), (std::vector<std::string>{"!eventOffer 0", "!eventOffer 1"}));

    ShopYaml premium;
    auto undated = Entry<PremiumMembershipItem>(1);
    undated->DiscountAmount = 30;
    premium.ShopList = {undated};
    // Called only for its side effect: filtering copies the membership's discount to the
    // controller's item, and the returned rows are not needed.
    Shown(premium);
    EXPECT_EQ(Controller::Instance->PremiumMembershipItem->Discount, 0) << "no end date, no discount";
    auto dated = Entry<PremiumMembershipItem>(1);
    dated->DiscountAmount = 30;
    // The amount is the same 30 as before, so the end date alone decides whether the discount
    // takes effect.
    dated->DiscountEndDate = engine.clock().UtcNow() + Engine::TimeSpan::FromDays(2);
    premium.ShopList = {dated};
    Shown(premium);
    EXPECT_EQ(Controller::Instance->PremiumMembershipItem->Discount, 30);
    EXPECT_EQ(Controller::Instance->PremiumMembershipItem->DiscountEndDate, dated->DiscountEndDate);
}

TEST_F(ShopPanelTest, APromotionOfAnUnknownOrOwnedItemIsLeftOutAndTheRestStays) {
    BuildShop();
    ShopYaml document;
    auto unknown = Entry<ItemPromoItem>(1);
    unknown->ItemId = "Golden Rocket";
    auto turret = Entry<ItemPromoItem>(2);
    turret->ItemId = "Meteor Turret";
    auto boost = Entry<ItemPromoItem>(3);
    boost->ItemId = "Drill Coating";  // a catalogue item without a promotion template
    // Three promotions and one gem section go in. Only the turret is both known and equipped with
    // a promotion template, so positions 1 and 3 vanish, and the others keep their order numbers
    // instead of being renumbered.
    document.ShopList = {unknown, turret, boost, Entry<GemOffersItem>(4)};
    EXPECT_EQ(Shown(document), (std::vector<std::string>{"!itemPromo 2", "!gemOffers 4"}));
    // Ownership is looked up at each filtering, so the turret disappears from the unchanged
    // document without a new build.
    store.owned = {"Meteor Turret"};
    EXPECT_EQ(Shown(document), (std::vector<std::string>{"!gemOffers 4"}));
}

TEST_F(ShopPanelTest, AGemBoxShowsItsDiscountAndFollowsTheGems) {
    BuildShop();
    // 120 gems less 25 percent is 90, so a wallet of 89 is one gem short and the button must be
    // off.
    wallet->diamondNum = 89;
    ItemBoxView* box = GemBox(GemItem(120, 25), true);
    EXPECT_EQ(box->preDiscountText->text, "<sprite index=4> 120");
    EXPECT_TRUE(box->preDiscountText->gameObject()->activeSelf());
    EXPECT_EQ(box->priceText->text, "90");
    EXPECT_FALSE(box->buyButton->interactable());
    // Exactly the discounted price is enough. The button is read only after the engine has run for
    // a while, because a refresh brings the new balance to the box.
    wallet->diamondNum = 90;
    Panel::Instance->OpenShopUI();  // boxes refresh while shown
    engine.RunFor(1.1);
    EXPECT_TRUE(box->buyButton->interactable());

    // The wallet still covers the price here, so it is the false canPurchase that turns the button
    // off. The item's 25 percent discount is hidden too, since a purchased box shows its state in
    // place of a price.
    ItemBoxView* bought = GemBox(GemItem(120, 25), false);
    EXPECT_EQ(bought->priceText->text, Ondara::LocalizationFacade::GetText("purchased"));
    EXPECT_EQ(bought->priceText->fontSize, box->priceText->fontSize - 6);
    EXPECT_FALSE(bought->currencyIcon->gameObject()->activeSelf());
    EXPECT_FALSE(bought->preDiscountText->gameObject()->activeSelf());
    EXPECT_FALSE(bought->buyButton->interactable());
}

TEST_F(ShopPanelTest, ADailyDiscountBoxMarksItsPurchase) {
    BuildShop();
    wallet->diamondNum = 1000;
    // Each case pairs a box index with the values expected under the three daily discount keys
    // afterwards, in key order.
    struct Case {
        int index;
        int stored[3];
    };
    // The order of the cases matters, because the stored marks outlive each pass. The box with
    // index -1 goes first and must leave all three at 0. Then index 1 sets the second key only, as
    // indexes count from 0 and the keys from 1.
    for (const Case& c : {Case{-1, {0, 0, 0}}, Case{1, {0, 1, 0}}}) {
        GemBox(GemItem(10, 0), true, c.index)->BuyItem();
        EXPECT_EQ(database->GetInt(LocalData::DailyDiscountPurchased1), c.stored[0]) << c.index;
        EXPECT_EQ(database->GetInt(LocalData::DailyDiscountPurchased2), c.stored[1]) << c.index;
        EXPECT_EQ(database->GetInt(LocalData::DailyDiscountPurchased3), c.stored[2]) << c.index;
    }
}

TEST_F(ShopPanelTest, APromotionCountsDownWithoutDaysAndShowsTheExactDiscountedPrice) {
    BuildShop();
    auto* cell = Engine::Instantiate(ShopUIAssetsController::Instance->AdvancedSolarPanelTemplate.Get(),
                                     Panel::Instance->scrollerContent->transform());
    // The template yields a more general cell type, so the cast checks that it really is a
    // promotion before its fields are used.
    auto* promo = dynamic_cast<ItemPromoItemCellView*>(cell);
    ASSERT_NE(promo, nullptr);
    promo->Item = GemItem(10, 15);
    // 30 hours are 1 day and 6 hours. The clock text leaves the day out, which gives 06:00:00.
    promo->Item->DiscountEndDate = engine.clock().UtcNow() + Engine::TimeSpan::FromHours(30);
    promo->UpdateDiscountTime();
    EXPECT_EQ(promo->remainingDiscountTimeText->text, "06:00:00");
    // 10 less 15 percent is 8.5, and the fraction is kept and not rounded to whole gems.
    EXPECT_EQ(promo->priceText->text, "8.5");
    EXPECT_EQ(promo->preDiscountPriceText->text, "10");
    EXPECT_TRUE(promo->remainingDiscountSticker->activeSelf());

    // This is the catalogue's own item, not a copy as GemItem makes, so the discount set below is
    // written to the shared entry.
    promo->Item = Controller::Instance->FindItem("Advanced Solar Panel");
    promo->Item->Discount = 40;
    // With the latest possible end date the discount cannot have run out, so the zero timer and
    // the hidden sticker come from the item having a store price.
    promo->Item->DiscountEndDate = promo->Item->DiscountEndDate.MaxValue;
    promo->UpdateDiscountTime();
    EXPECT_EQ(promo->remainingDiscountTimeText->text, "00:00:00") << "a store price never shows a discount";
    EXPECT_EQ(promo->priceText->text, "$6.99");
    EXPECT_FALSE(promo->remainingDiscountSticker->activeSelf());
}

TEST_F(ShopPanelTest, TheSolarPanelOfferShowsTheShopsBoxAroundItsOwnPurchase) {
    BuildShop();
    auto* parent = Engine::UIFactory::MakeBox("Offer", Panel::Instance->scrollerContent.Get(), 0, 0, 600, 760);
    int offered = 0;
    // The callback takes the place of the shop's own purchase for this box. The return value tells
    // whether the product id was found, as the last check of this test shows with an id that does
    // not exist.
    ASSERT_TRUE(Ondara::ShopItemBoxView::Instance->ShowItemBox(*parent->gameObject(), "advancedsolarpanel", [&] { ++offered; }));
    auto* box = parent->gameObject()->GetComponentInChildren<Ondara::Shop::ItemBoxView>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->priceText->text, "$6.99");
    EXPECT_EQ(box->transform()->localScale().x, 2) << "grown to the offer's room";
    // Pressing buy runs the callback once and must not reach the store, or the offer would be
    // charged twice.
    box->BuyItem();
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(store.bought.empty()) << "the offer buys for itself";
    // Buying through the view by product id does reach the store, which records the item under its
    // display name.
    Ondara::ShopItemBoxView::Instance->BuyItem("advancedsolarpanel");
    EXPECT_EQ(store.bought, std::vector<std::string>{"Advanced Solar Panel"});
    EXPECT_FALSE(Ondara::ShopItemBoxView::Instance->ShowItemBox(*parent->gameObject(), "nosuchproduct", [] {}));
}

TEST(ShopTextsTest, TimersAndTheShopsMoneyText) {
    using Engine::TimeSpan;
    // The day is written without padding and the other parts with two digits. Below one day the
    // day part is left out entirely, as the 5 hour case shows.
    EXPECT_EQ(EventOfferItemCellView::TimerText(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                                                TimeSpan::FromSeconds(4)),
              "1:02:03:04");
    EXPECT_EQ(EventOfferItemCellView::TimerText(TimeSpan::FromHours(5)), "05:00:00");
    EXPECT_EQ(ItemPromoItemCellView::ClockText(TimeSpan::FromHours(30)), "06:00:00");
    TestEngine engine;
    struct Case {
        double money;
        const char* shown;
    };
    // Small amounts keep two decimals and larger ones show whole numbers. The larger ones are
    // neither cut off nor rounded to the nearest: cutting would show 150 for 150.3, and rounding
    // would show 151 for 150.7.
    for (const Case& c : {Case{99.5, "99.50"}, Case{150.7, "150"}, Case{150.3, "149"}}) EXPECT_EQ(ShopUIHudView::MoneyText(c.money), c.shown);
}

TEST_F(ShopPanelTest, TheEventOfferShowsItsPackAndTimer) {
    // The event and its product are in place before the shop is built, because the entries are
    // filtered during the build and an offer without a discount gets no cell.
    ActiveEventWith(1);
    store.products.push_back({"Ultimate Christmas Pack", "ultimatechristmaspack", "", 19.99f, "$19.99", false});
    BuildShop();
    EventOfferItemCellView* offer = nullptr;
    Engine::Transform* content = Panel::Instance->scrollerContent->transform();
    // The search ends at the first cell that carries the event offer component, so it does not
    // depend on the section order.
    for (int i = 0; i < content->childCount() && offer == nullptr; ++i) {
        offer = content->GetChild(i)->gameObject()->GetComponent<EventOfferItemCellView>();
    }
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->remainingTimeText->text, "05:00:00");
    // Advancing the clock runs no frame, so the text changes only with the step below, from 5
    // hours to 4 hours and 59 minutes.
    engine.clock().Advance(Engine::TimeSpan::FromMinutes(1));
    Panel::Instance->OpenShopUI();  // the timer runs while shown
    engine.Step();
    EXPECT_TRUE(offer->ultimateChristmas->activeSelf());
    EXPECT_FALSE(offer->fastTrackChristmas->activeSelf());
    EXPECT_EQ(offer->ultimateChristmasPriceText->text, "$19.99");
    EXPECT_EQ(offer->titleText->text, Ondara::LocalizationFacade::GetText("pack_ultimate_xmas"));
    EXPECT_EQ(offer->remainingTimeText->text, "04:59:00");
    offer->BuyUltimateChristmasPack();
    EXPECT_EQ(store.bought, std::vector<std::string>{"Ultimate Christmas Pack"});
}

TEST_F(ShopPanelTest, TheShopOpensOnlyOnceBuiltAndAJumpAskedEarlierWaitsForTheList) {
    BuildShopScene();  // no frame yet: nothing is built
    Ondara::Shop::ShopUIButtons buttons;
    // Before the panel is initialized the request is refused: nothing opens and the refusal sound
    // plays instead.
    buttons.OpenShopUI();
    EXPECT_FALSE(Panel::Instance->shopUI->activeSelf());
    EXPECT_EQ(Played("lowfunds"), 1);
    // The jump is started without waiting for it. It has to stay pending while the list does not
    // exist yet and then carry on by itself.
    Panel::Instance->JumpTo(typeid(GemOffersItemCellView)).Forget();
    ASSERT_TRUE(engine.RunUntil([] { return Panel::Instance->IsInitialized; }, 10));
    buttons.OpenShopUI();
    EXPECT_TRUE(Panel::Instance->shopUI->activeSelf());
    EXPECT_EQ(Played("dailyreward"), 1);
    // Scrolling takes time, so the position is read after a pause and compared with a lower bound
    // and not an exact offset.
    engine.RunFor(1.5);
    EXPECT_GT(Panel::Instance->scrollerContent->anchoredPosition().y, 500) << "scrolled past the premium and collector cells";
    buttons.CloseShopUI();
    EXPECT_FALSE(Panel::Instance->shopUI->activeSelf());
}

}  // namespace
}  // namespace Testing
