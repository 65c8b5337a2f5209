#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "LiveOps/Shop/PurchasableShopItem.h"

namespace Ondara::Shop::DailyDiscounts {

// The first five name epic research tiers; BOOST stands for the shop's boosts.
enum class DailyDiscountItemType : std::int32_t { COMMON = 0, UNCOMMON = 1, RARE = 2, UNIQUE = 3, SUPER = 4, BOOST = 5 };

struct DailyDiscountItem {
    std::shared_ptr<PurchasableShopItem> Item;
    float DiscountAmount = 0;  // percent
};

struct DailyDiscountSet {
    DailyDiscountItem DailyDiscountItem1;
    DailyDiscountItem DailyDiscountItem2;
    DailyDiscountItem DailyDiscountItem3;
};

// Three shop items at a discount for 24 hours (device clock) from their
// draw: two research levels of given tiers and a boost, on a three-day cycle
// of tiers and percentages, none of the last three offers' items. A clock set
// back before the draw keeps the offer; a new one comes only 24 hours after.
class DailyDiscountController : public Engine::SceneSingleton<DailyDiscountController> {
public:
    static constexpr int SLOTS = 3;

    std::vector<std::shared_ptr<PurchasableShopItem>> DailyDiscountItems;
    Engine::DateTime ResetDate;
    std::array<int, SLOTS> day1DiscountIndexes{10, 25, 10};
    std::array<int, SLOTS> day2DiscountIndexes{15, 20, 15};
    std::array<int, SLOTS> day3DiscountIndexes{15, 20, 15};
    std::array<DailyDiscountItemType, SLOTS> day1DiscountTypes{DailyDiscountItemType::SUPER, DailyDiscountItemType::COMMON,
                                                               DailyDiscountItemType::BOOST};
    std::array<DailyDiscountItemType, SLOTS> day2DiscountTypes{DailyDiscountItemType::UNIQUE, DailyDiscountItemType::UNCOMMON,
                                                               DailyDiscountItemType::BOOST};
    std::array<DailyDiscountItemType, SLOTS> day3DiscountTypes{DailyDiscountItemType::RARE, DailyDiscountItemType::UNCOMMON,
                                                               DailyDiscountItemType::BOOST};

    // Brings the offer up to date and puts its discounts on its items.
    Engine::Task<void> InitializeDailyDiscounts();
    // Draws a new offer when the current one has ended; false when it stands
    // or no offer could be drawn (nothing stored then).
    bool PickDailyDiscounts();
    // A candidate of the type outside `except`, falling back tier by tier to
    // a boost; null when there is none at all.
    std::shared_ptr<PurchasableShopItem> GetRandomItem(DailyDiscountItemType itemType,
                                                       const std::vector<std::shared_ptr<PurchasableShopItem>>& except) const;
    // SUPER -> UNIQUE -> RARE -> UNCOMMON -> COMMON -> BOOST; std::out_of_range for BOOST.
    static DailyDiscountItemType GetFallback(DailyDiscountItemType type);
    static bool CheckIfEpicResearchCompleted(const PurchasableShopItem& item);
    static std::string SerializeSet(const DailyDiscountSet& set);
    // The items of a stored set the shop still has, in slot order; an
    // unreadable part or an unknown name is skipped.
    static std::vector<DailyDiscountItem> DeserializeSet(const std::string& text);

private:
    static std::optional<Engine::DateTime> StoredDrawDate();
};

}  // namespace Ondara::Shop::DailyDiscounts
