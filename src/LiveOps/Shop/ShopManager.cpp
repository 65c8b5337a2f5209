/*
 * At start, writes the cached shop document's entries to the log as one JSON array, one object per
 * entry.
 */
#include "LiveOps/Shop/ShopManager.h"

#include <nlohmann/json.hpp>

#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Utils/GeneralExtensions.h"
#include "LiveOps/Shop/ShopSerializer.h"

namespace Ondara::Shop {

namespace {

// The entry as the log shows it: its kind and its members.
nlohmann::ordered_json ToJson(const ShopItem& item) {
    nlohmann::ordered_json json;
    json["kind"] = TagOf(item.Kind());
    json["order"] = item.Order;
    if (const auto* offer = dynamic_cast<const EventOfferItem*>(&item)) json["discountId"] = offer->DiscountId;
    if (const auto* promo = dynamic_cast<const ItemPromoItem*>(&item)) json["itemId"] = promo->ItemId;
    // Separate tests rather than a chain, because a promo entry is also a discounted one and needs
    // both sets of members. The discount members are written even when HasDiscount is false.
    if (const auto* discounted = dynamic_cast<const DiscountedShopItem*>(&item)) {
        json["discountAmount"] = discounted->DiscountAmount;
        json["discountEndDate"] = Engine::Text::FormatIso8601(discounted->DiscountEndDate);
    }
    return json;
}

}  // namespace

void ShopManager::Start() {
    // Made an array up front, so an empty list prints as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : ShopSerializer::CachedData()->ShopList) list.push_back(ToJson(*item));
    Engine::Log::Error(Engine::Text::Concat({"ShopList:\n", Extensions::GeneralExtensions::Dump(list)}));
}

}  // namespace Ondara::Shop
