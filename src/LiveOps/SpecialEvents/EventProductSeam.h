#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Ondara::EventProductSeam {

// What the event discount panels ask of the products, whose owner (the
// purchases) is built apart: a product's store price and its purchase.
// Per runtime; the owner fills the slots.
struct Slots {
    std::function<std::optional<std::string>(const std::string& storeKey)> priceText;
    std::function<void(const std::string& storeKey)> buy;
};

Slots& Get();

// None while no product has that store key.
std::optional<std::string> PriceText(const std::string& storeKey);
// Without the purchases the store panel opens, where the player buys.
void Buy(const std::string& storeKey);

}  // namespace Ondara::EventProductSeam
