#pragma once

#include <optional>
#include <string>

namespace Ondara::EventProductSeam {

// What the event discount panels ask of the products: a product's store
// price and its purchase, through the purchasable item manager.

// The price text of the first item with that store key; none while no item has it.
std::optional<std::string> PriceText(const std::string& storeKey);
// Starts the item's store purchase; an unknown key buys nothing.
void Buy(const std::string& storeKey);

}  // namespace Ondara::EventProductSeam
