#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Engine {
class RectTransform;
}

namespace Ondara::Shop {

class ShopItemCellView;

// The active special event's discount at one position of its list.
struct ShopEventDiscount {
    std::string specialItemStoreKey;
    Engine::DateTime discountEndDate = Engine::DateTime::MinValue;  // the event's discount end (UTC)
};

// The gem collector's figures for its shop cell.
struct GemVaultFigures {
    int level = 0;
    double capacity = 0;
    double gathered = 0;
    double bonus = 0;
    bool isCapacityFull = false;
};

// What the shop asks of the live-ops owners beside it (special events, daily
// rewards and discounts, the gem collector). Each owner fills
// its slots when it builds its part of the scene; an empty slot answers as the
// game does without that feature. All slots are per runtime.
struct ShopSeamSlots {
    // The special-event manager has finished starting.
    std::function<bool()> specialEventsReady;
    // The active event's discount at that position, none without an active event or such a discount.
    std::function<std::optional<ShopEventDiscount>(int discountId)> activeEventDiscount;
    std::function<bool()> christmasActive;
    // Build the daily sections' cell templates under the parent; the shop
    // shows its own placeholder cell while a slot is empty.
    std::function<ShopItemCellView*(Engine::RectTransform* parent)> dailyRewardTemplate;
    std::function<ShopItemCellView*(Engine::RectTransform* parent)> dailyDiscountTemplate;
    std::function<GemVaultFigures()> gemVault;
};

namespace ShopSeams {

ShopSeamSlots& Get();
// The slots of the current runtime, or none.
const ShopSeamSlots* Find();

bool SpecialEventsReady();
std::optional<ShopEventDiscount> ActiveEventDiscount(int discountId);
bool ChristmasActive();
std::optional<GemVaultFigures> GemVault();

}  // namespace ShopSeams

}  // namespace Ondara::Shop
