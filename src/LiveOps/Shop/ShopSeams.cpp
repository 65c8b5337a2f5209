/*
 * Answers the shop's questions through optional callbacks kept per runtime. Get is the writable
 * way in and demands a current runtime, while the query functions go through Find and fall back to
 * a fixed answer when there is no runtime or the slot is empty.
 */
#include "LiveOps/Shop/ShopSeams.h"

#include "Engine/Core/Runtime.h"

namespace Ondara::Shop::ShopSeams {

ShopSeamSlots& Get() { return Engine::Runtime::Require().GetExtension<ShopSeamSlots>(); }

const ShopSeamSlots* Find() { return Engine::Runtime::FindCurrentExtension<ShopSeamSlots>(); }

// Without an events owner there is no event to wait for.
bool SpecialEventsReady() {
    const ShopSeamSlots* slots = Find();
    return slots == nullptr || !slots->specialEventsReady || slots->specialEventsReady();
}

// No runtime, no callback and a callback that finds no discount all give the same empty result.
std::optional<ShopEventDiscount> ActiveEventDiscount(int discountId) {
    const ShopSeamSlots* slots = Find();
    if (slots == nullptr || !slots->activeEventDiscount) return std::nullopt;
    return slots->activeEventDiscount(discountId);
}

bool ChristmasActive() {
    const ShopSeamSlots* slots = Find();
    return slots != nullptr && slots->christmasActive && slots->christmasActive();
}

std::optional<GemVaultFigures> GemVault() {
    const ShopSeamSlots* slots = Find();
    if (slots == nullptr || !slots->gemVault) return std::nullopt;
    return slots->gemVault();
}

}  // namespace Ondara::Shop::ShopSeams
