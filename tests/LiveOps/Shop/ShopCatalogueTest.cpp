/*
 * Checks which goods the shop lists, in what order, and what buying one does to the wallet, the
 * owned boosts and the research levels. Apart from the plain price rounding test, each test builds
 * the full scene through the fixture, finds an item by name, sets a balance, buys and compares.
 * Several change a boost or a research after the shop is built, so a price copied at build time
 * would show up as a wrong charge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Economy/Research/ResearchUtils.h"
#include "Engine/Time/Clock.h"
#include "Interface/Research/ResearchPanelController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/ShopFixture.h"

namespace Testing {
namespace {

using namespace Ondara::Shop;
using Ondara::Boosts::BoostManager;

constexpr const char* BOOST = "Drill Coating";

// A boost missing from the owned list counts as zero, so comparisons before and after a purchase
// also work for the first one bought.
int Owned(const std::string& name) {
    for (const auto& [boost, count] : BoostManager::Instance->OwnedBoosts) {
        if (boost->Name == name) return count;
    }
    return 0;
}

TEST(ShopPricesTest, TheDiscountedPriceIsRoundedUpInSinglePrecision) {
    struct Case {
        float price, discount, charged;
    };
    // 10 less 15 percent is 8.5, charged as 9, and 99 less 15 percent is 84.15, charged as 85. 120
    // less 25 percent is exactly 90 and must stay there, so a tiny rounding error upward, which
    // would give 91, is caught.
    for (const Case& c : {Case{10, 15, 9}, Case{99, 15, 85}, Case{120, 25, 90}, Case{120, 0, 120}, Case{0, 50, 0}}) {
        EXPECT_EQ(PurchasableShopItem::DiscountedPrice(c.price, c.discount), c.charged) << c.price << " at " << c.discount;
    }
}

class ShopCatalogueTest : public ShopTest {};

TEST_F(ShopCatalogueTest, ItemsFollowTheProductsTheBoostsAndTheResearchInOrder) {
    BuildShop();
    const auto& items = Controller::Instance->Items;
    std::vector<std::string> names;
    // The five store products and the two promoted items take indexes 0 to 6, which is why the
    // boosts are looked for from index 7.
    for (std::size_t i = 0; i < 7; ++i) names.push_back(items[i]->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Gem Collector", "Premium Membership", "Pile of Gems", "Cart of Gems", "Elder of Diamonds",
                                               "Meteor Turret", "Advanced Solar Panel"}));
    EXPECT_EQ(Controller::Instance->GemVaultItem->ItemType, PurchasableShopItemType::GEM_VAULT);
    EXPECT_EQ(Controller::Instance->PremiumMembershipItem->ItemType, PurchasableShopItemType::PREMIUM_MEMBERSHIP);
    EXPECT_TRUE(Item("Cart of Gems").IsMostPopular);
    EXPECT_TRUE(Item("Elder of Diamonds").IsBestOffer);
    EXPECT_TRUE(Item("Meteor Turret").IsBestOffer);
    EXPECT_TRUE(Item("Advanced Solar Panel").IsMostPopular);
    EXPECT_TRUE(Item("Meteor Turret").PromoTemplate);
    EXPECT_EQ(Item("Pile of Gems").Price, 0.99f);

    const std::size_t boosts = BoostManager::Instance->Boosts.size();
    EXPECT_EQ(items[7]->Name, BoostManager::Instance->Boosts.front()->Name);
    EXPECT_EQ(items[7]->CurrencyType, CurrencyType::GEM);
    // The advanced research follows the last boost, so with 10 boosts it would start at index 17.
    // The basic research comes after it and closes the list.
    const auto& firstEpic = items[7 + boosts];
    EXPECT_EQ(firstEpic->Name, epic->tierList.front().tierSpec.front()->eResearchName);
    EXPECT_EQ(firstEpic->ItemType, PurchasableShopItemType::ADVANCED_UPGRADE);
    EXPECT_EQ(items.back()->Name, research->tierList.back().tierSpec.back()->researchName);
    EXPECT_EQ(items.back()->CurrencyType, CurrencyType::COIN);
}

TEST_F(ShopCatalogueTest, ABoostIsChargedItsDiscountedPriceOnlyWhenTheGemsCoverIt) {
    BuildShop();
    // The cost changes after the shop is built, so the charge has to follow the boost's present
    // cost.
    BoostManager::Instance->GetBoostByName(BOOST).Cost = 10;
    PurchasableShopItem& item = Item(BOOST);
    // No end date is given, and the discount is still expected to count.
    item.Discount = 15;
    struct Case {
        double gems;
        bool bought;
        double left;
    };
    // The charge is 8.5 rounded up to 9. With 8 gems the purchase is refused and the balance stays
    // whole; with 9 it goes through and leaves exactly zero.
    for (const Case& c : {Case{8, false, 8}, Case{9, true, 0}}) {
        wallet->diamondNum = c.gems;
        const int before = Owned(BOOST);
        EXPECT_EQ(item.Buy(), c.bought) << c.gems;
        EXPECT_EQ(wallet->diamondNum, c.left) << c.gems;
        EXPECT_EQ(Owned(BOOST), before + (c.bought ? 1 : 0)) << c.gems;
    }
}

TEST_F(ShopCatalogueTest, ADiscountPastItsEndDateNoLongerApplies) {
    BuildShop();
    BoostManager::Instance->GetBoostByName(BOOST).Cost = 100;
    PurchasableShopItem& item = Item(BOOST);
    item.Discount = 50;
    // The first purchase falls within the hour and costs 50, taking 1000 to 950. Two hours later
    // the discount has ended, so the full 100 is taken and 850 remain.
    item.DiscountEndDate = engine.clock().UtcNow() + Engine::TimeSpan::FromHours(1);
    wallet->diamondNum = 1000;
    ASSERT_TRUE(item.Buy());
    EXPECT_EQ(wallet->diamondNum, 950);
    engine.clock().Advance(Engine::TimeSpan::FromHours(2));
    ASSERT_TRUE(item.Buy());
    EXPECT_EQ(wallet->diamondNum, 850);
}

TEST_F(ShopCatalogueTest, AResearchThatCannotRiseIsNotSoldAndNothingIsTaken) {
    BuildShop();
    const auto& advanced = epic->tierList.front().tierSpec.front();
    // The entry is shared with the running game, so raising it here puts the real research at its
    // top level. The ample balance below leaves that level as the reason for the refusal.
    advanced->currentResearchNum = advanced->maxResearchNum;
    wallet->diamondNum = 1000;
    EXPECT_FALSE(Item(advanced->eResearchName).Buy());
    EXPECT_EQ(wallet->diamondNum, 1000);
    EXPECT_EQ(advanced->currentResearchNum, advanced->maxResearchNum);

    const auto& basic = research->tierList.front().tierSpec.front();
    basic->currentResearchNum = basic->maxResearchNum;
    wallet->moneyNum = 1e12;
    EXPECT_FALSE(Item(basic->researchName).Buy());
    EXPECT_EQ(wallet->moneyNum, 1e12);

    // This is a copy, so the new name doesn't touch the shop's own item. It keeps the type of an
    // advanced upgrade but names a research that can't be found, which must fail without taking
    // gems.
    PurchasableShopItem stray = Item(advanced->eResearchName);
    stray.Name = "No Such Research";
    EXPECT_FALSE(stray.Buy());
    EXPECT_EQ(wallet->diamondNum, 1000);
}

TEST_F(ShopCatalogueTest, AResearchLevelCostsWhatTheNextLevelCostsWhenBought) {
    BuildShop();
    const auto& basic = research->tierList.front().tierSpec.front();
    PurchasableShopItem& item = Item(basic->researchName);
    const float builtPrice = item.Price;
    const int level = basic->currentResearchNum;
    basic->currentResearchNum = level + 3;  // raised elsewhere since the shop was built
    int one = 1;
    const double now = Ondara::Research::ResearchUtils::GetMultipliedBasicResearchCost(*basic, one, false);
    // Makes sure the two prices differ. If they were equal, the test could not tell a charge at
    // the built price from one at the present price.
    ASSERT_GT(now, builtPrice);
    wallet->moneyNum = 1e9;
    ASSERT_TRUE(item.Buy());
    EXPECT_EQ(basic->currentResearchNum, level + 4);
    // The cost is narrowed to float before rounding up, as the expected charge is a whole
    // single-precision amount: a cost of 120.3 would take 121.
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 1e9 - std::ceil(static_cast<float>(now)));
}

TEST_F(ShopCatalogueTest, AnAdvancedUpgradeIsPaidInGemsAndRaisesOneLevel) {
    BuildShop();
    const auto& advanced = epic->tierList.front().tierSpec.front();
    const int level = advanced->currentResearchNum;
    PurchasableShopItem& item = Item(advanced->eResearchName);
    wallet->diamondNum = 10000;
    // Read before buying, because the level rises with the purchase and the price may change with
    // it.
    const float price = item.CurrentPrice();
    ASSERT_TRUE(item.Buy());
    EXPECT_EQ(advanced->currentResearchNum, level + 1);
    EXPECT_EQ(wallet->diamondNum, 10000 - price);
}

TEST_F(ShopCatalogueTest, RealMoneyItemsStartTheStorePurchaseAndChargeNothingHere) {
    BuildShop();
    wallet->diamondNum = 50;
    // True here means that the store purchase was started, not that anything has been paid or
    // granted yet.
    EXPECT_TRUE(Item("Cart of Gems").Buy());
    EXPECT_EQ(store.bought, std::vector<std::string>{"Cart of Gems"});
    EXPECT_EQ(wallet->diamondNum, 50) << "the gems come with the store's grant";
    Ondara::Shop::ShopProducts::Get().buy = nullptr;
    EXPECT_FALSE(Item("Cart of Gems").Buy()) << "no store, nothing started";
}

TEST_F(ShopCatalogueTest, WithoutAStoreTheShopStillBuildsWithItsOtherGoods) {
    BuildShop(false);
    EXPECT_EQ(Controller::Instance->GemVaultItem, nullptr);
    // FindItem gives null for a missing name, so it is used here in place of the fixture's Item,
    // which dereferences what it finds. The promoted items vanish along with the store products,
    // while the boosts remain.
    EXPECT_EQ(Controller::Instance->FindItem("Meteor Turret"), nullptr);
    EXPECT_NE(Controller::Instance->FindItem(BOOST), nullptr);
    EXPECT_FALSE(Panel::Instance->PanelData.empty());
}

}  // namespace
}  // namespace Testing
