#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LiveOps/Shop/ShopItem.h"

namespace Ondara::Shop {

// The shop document: its entries in the document's order.
struct ShopYaml {
    std::vector<std::shared_ptr<ShopItem>> ShopList;
};

// Reads the built-in shop document once per app run and keeps it, across
// scene loads. An entry that does not fit its kind (unknown tag or key, a
// value of the wrong type) is logged and left out; a document that cannot be
// read at all gives an empty shop and is tried again on the next read.
class ShopSerializer {
public:
    static constexpr const char* ResourcesShopPath = "Ondara/Shop/shop";

    // The cached document, loaded by the first reader; never null.
    static std::shared_ptr<const ShopYaml> CachedData();
    // The document read from text, with the entries that were left out and why.
    struct ReadResult {
        std::shared_ptr<ShopYaml> document;  // null when the text is no document
        bool hasList = false;  // the document names a shop list
        std::vector<std::string> errors;
    };
    static ReadResult Read(const std::string& text);

private:
    static void LoadShop();
};

// A date of the document: ISO 8601 (with or without "T", seconds and "Z") or
// "MM/dd/yyyy HH:mm:ss", read as UTC.
std::optional<Engine::DateTime> ParseShopDate(const std::string& text);

}  // namespace Ondara::Shop
