/*
 * Checks how the shop's YAML document is read into a list of typed entries. The built-in document
 * comes through CachedData, and small inline ones go through Read, whose result holds the
 * document, the errors and whether a list was present. A malformed entry costs only itself, while
 * a document that is broken as a whole gives a null document. Several checks cast entries by
 * index, so they depend on the order of the YAML above them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Platform/Log.h"
#include "LiveOps/Shop/ShopSerializer.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using namespace Ondara::Shop;

// Each entry as "tag order".
std::vector<std::string> Describe(const ShopYaml& document) {
    std::vector<std::string> rows;
    // An entry that gives no order shows up with 0 here.
    for (const auto& item : document.ShopList) rows.push_back(std::string(TagOf(item->Kind())) + " " + std::to_string(item->Order));
    return rows;
}

TEST(ShopDocumentTest, TheBuiltInDocumentListsEverySectionInOrderWithoutDiscounts) {
    TestEngine engine;
    // The capture has to exist before the document is read, since the message is logged during
    // loading.
    LogCapture log;
    const auto document = ShopSerializer::CachedData();
    EXPECT_EQ(Describe(*document), (std::vector<std::string>{"!dailyReward 1", "!dailyDiscounts 2", "!eventOffer 3", "!premiumMembership 4",
                                                             "!gemVault 5", "!gemOffers 6", "!itemPromo 7", "!itemPromo 8"}));
    // The casts are unchecked and rely on the order compared above, where indexes 6 and 7 are the
    // two item promos and index 2 is the event offer.
    EXPECT_EQ(static_cast<const ItemPromoItem&>(*document->ShopList[6]).ItemId, "Meteor Turret");
    EXPECT_EQ(static_cast<const ItemPromoItem&>(*document->ShopList[7]).ItemId, "Advanced Solar Panel");
    EXPECT_EQ(static_cast<const EventOfferItem&>(*document->ShopList[2]).DiscountId, 0);
    for (const auto& item : document->ShopList) {
        // The cast yields null for kinds that can't carry a discount, and those are passed over.
        if (const auto* discounted = dynamic_cast<const DiscountedShopItem*>(item.get())) {
            EXPECT_FALSE(discounted->HasDiscount());
        }
    }
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, "Shop items have been successfully loaded! Item count: 8"));
    // Compares the pointers, so a second read with equal content would still fail.
    EXPECT_EQ(ShopSerializer::CachedData(), document) << "read once per run";
}

TEST(ShopDocumentTest, MembersAndDiscountsAreReadByKind) {
    // A discount needs both an amount and an end date. The vault has both, the promo has only the
    // amount and the membership has only the date, so just the first counts as discounted.
    const auto result = ShopSerializer::Read(R"(shopList:
  - !gemVault
    order: 2
    discountAmount: 20
    discountEndDate: 2026-12-31T10:00:00Z
  - !itemPromo
    itemId: Meteor Turret
    discountAmount: 15
  - !premiumMembership
    discountEndDate: 12/31/2026 10:00:00
  - !eventOffer
    discountId: 1
  - !gemOffers
)");
    ASSERT_NE(result.document, nullptr);
    EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
    const auto& list = result.document->ShopList;
    ASSERT_EQ(list.size(), 5u);
    const auto& vault = static_cast<const GemVaultItem&>(*list[0]);
    EXPECT_EQ(vault.Order, 2);
    EXPECT_TRUE(vault.HasDiscount());
    EXPECT_EQ(vault.DiscountEndDate, Engine::DateTime(2026, 12, 31, 10, 0, 0, Engine::DateTimeKind::UTC));
    EXPECT_FALSE(static_cast<const ItemPromoItem&>(*list[1]).HasDiscount()) << "no end date";
    EXPECT_FALSE(static_cast<const PremiumMembershipItem&>(*list[2]).HasDiscount()) << "no amount";
    EXPECT_EQ(static_cast<const EventOfferItem&>(*list[3]).DiscountId, 1);
    EXPECT_EQ(list[4]->Order, 0);
}

TEST(ShopDocumentTest, DatesReadAsUtcInTheAcceptedForms) {
    const Engine::DateTime expected(2026, 12, 31, 10, 30, 0, Engine::DateTimeKind::UTC);
    // Either a T or a space may separate date and time, and the Z and the seconds may be left out.
    // Missing seconds read as zero, and a time without Z is still taken as UTC.
    for (const char* text : {"2026-12-31T10:30:00Z", "2026-12-31T10:30:00", "2026-12-31 10:30:00", "2026-12-31T10:30", "2026-12-31 10:30Z",
                             "12/31/2026 10:30:00"}) {
        const auto date = ParseShopDate(text);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(*date, expected) << text;
        EXPECT_EQ(date->Kind(), Engine::DateTimeKind::UTC) << text;
    }
    // The form with slashes puts the month first, so 31/12/2026 asks for month 31 and is refused.
    for (const char* text : {"", "tomorrow", "2026-13-01", "31/12/2026 10:30:00"}) EXPECT_FALSE(ParseShopDate(text).has_value()) << text;
}

TEST(ShopDocumentTest, ABadEntryIsLeftOutAndTheOthersStay) {
    // Five of the seven entries are bad: an unknown member, an unknown tag, an unreadable date, a
    // missing tag and an order that isn't a number. Each adds one error, and the two good entries
    // keep their order.
    const auto result = ShopSerializer::Read(R"(shopList:
  - !gemOffers
    order: 1
  - !gemOffers
    colour: red
  - !unknownKind
    order: 2
  - !gemVault
    discountEndDate: someday
  - order: 4
  - !dailyReward
    order: x
  - !dailyDiscounts
    order: 3
)");
    ASSERT_NE(result.document, nullptr);
    EXPECT_EQ(Describe(*result.document), (std::vector<std::string>{"!gemOffers 1", "!dailyDiscounts 3"}));
    EXPECT_EQ(result.errors.size(), 5u);
}

TEST(ShopDocumentTest, EmptyAndBrokenDocuments) {
    struct Case {
        const char* text;
        bool document;
        bool hasList;
    };
    // An empty list and a missing list both give a document without entries, and only hasList
    // tells them apart. An unclosed bracket, or a list at the root where a mapping is needed,
    // gives no document at all.
    for (const Case& c : {Case{"shopList: []", true, true}, Case{"", true, false}, Case{"other: 1", true, false},
                          Case{"shopList: [!gemOffers {order: 1}", false, false}, Case{"- just a list", false, false}}) {
        const auto result = ShopSerializer::Read(c.text);
        EXPECT_EQ(result.document != nullptr, c.document) << c.text;
        EXPECT_EQ(result.hasList, c.hasList) << c.text;
        if (result.document != nullptr) {
            EXPECT_TRUE(result.document->ShopList.empty()) << c.text;
        }
    }
}

}  // namespace
}  // namespace Testing
