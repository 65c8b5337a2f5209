/*
 * Turns YAML text into typed shop entries and caches the first readable document for the runtime.
 * CachedData calls LoadShop while nothing is cached; LoadShop fetches the text, has Read parse it
 * and logs what Read reports. Read hands each list node to ReadEntry, which picks the kind by tag,
 * creates the item with Make and fills it through ReadMember. Errors inside an entry travel as
 * exceptions to Read, which catches them one entry at a time.
 */
#include "LiveOps/Shop/ShopSerializer.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara::Shop {

namespace {

constexpr const char* LOG_PREFIX = "[ShopSerializer] ";

struct TagEntry {
    ShopItemKind kind;
    const char* tag;
};
// Read in both directions: ReadEntry goes from tag to kind, TagOf from kind to tag. The size is
// written out, so it must match the rows: a row too few would leave a null tag for the
// comparisons. A new kind also needs a case in Make.
constexpr std::array<TagEntry, 7> TAGS = {{{ShopItemKind::DAILY_DISCOUNTS, "!dailyDiscounts"},
                                           {ShopItemKind::DAILY_REWARD, "!dailyReward"},
                                           {ShopItemKind::EVENT_OFFER, "!eventOffer"},
                                           {ShopItemKind::GEM_OFFERS, "!gemOffers"},
                                           {ShopItemKind::GEM_VAULT, "!gemVault"},
                                           {ShopItemKind::ITEM_PROMO, "!itemPromo"},
                                           {ShopItemKind::PREMIUM_MEMBERSHIP, "!premiumMembership"}}};

// What the run keeps of the document.
struct ShopCache {
    // Null until a document could be read. Readers share ownership, so a pointer they hold
    // outlives a replacement here.
    std::shared_ptr<const ShopYaml> cached;
    // Kept once found, so a later attempt parses the same text without loading the resource again.
    std::optional<std::string> resourceText;
};

ShopCache& Cache() { return Engine::Runtime::Require().GetExtension<ShopCache>(); }

std::shared_ptr<ShopItem> Make(ShopItemKind kind) {
    switch (kind) {
        case ShopItemKind::DAILY_DISCOUNTS: return std::make_shared<DailyDiscountsItem>();
        case ShopItemKind::DAILY_REWARD: return std::make_shared<DailyRewardItem>();
        case ShopItemKind::EVENT_OFFER: return std::make_shared<EventOfferItem>();
        case ShopItemKind::GEM_OFFERS: return std::make_shared<GemOffersItem>();
        case ShopItemKind::GEM_VAULT: return std::make_shared<GemVaultItem>();
        case ShopItemKind::ITEM_PROMO: return std::make_shared<ItemPromoItem>();
        case ShopItemKind::PREMIUM_MEMBERSHIP: return std::make_shared<PremiumMembershipItem>();
    }
    throw std::invalid_argument("unknown shop item kind");
}

// A key with nothing after it is a null node, not a scalar, so it is refused like a list or
// mapping. The result refers into the node's own storage and is valid only while that node lives.
const std::string& Scalar(const YAML::Node& value, const std::string& key) {
    if (!value.IsScalar()) throw std::runtime_error(Engine::Text::Concat({"\"", key, "\" is not a value"}));
    return value.Scalar();
}

// The whole text must convert: "3.5" for an int key is an error, not 3. The YAML exception is
// replaced by one that names the key and the text, since that message ends up in the log.
template <typename T>
T Number(const YAML::Node& value, const std::string& key) {
    const std::string& text = Scalar(value, key);
    try {
        return value.as<T>();
    } catch (const YAML::Exception&) {
        throw std::runtime_error(Engine::Text::Concat({"\"", key, "\" is not a number: ", text}));
    }
}

// The members every kind adds; false when the kind has no such key.
bool ReadMember(ShopItem& item, const std::string& key, const YAML::Node& value) {
    if (key == "order") {
        item.Order = Number<int>(value, key);
        return true;
    }
    if (auto* offer = dynamic_cast<EventOfferItem*>(&item); offer != nullptr && key == "discountId") {
        offer->DiscountId = Number<int>(value, key);
        return true;
    }
    if (auto* promo = dynamic_cast<ItemPromoItem*>(&item); promo != nullptr && key == "itemId") {
        promo->ItemId = Scalar(value, key);
        return true;
    }
    // An item that matched a cast above but not its key still gets here, so a kind that is also
    // discounted can take both sets of keys.
    auto* discounted = dynamic_cast<DiscountedShopItem*>(&item);
    if (discounted == nullptr) return false;
    if (key == "discountAmount") {
        discounted->DiscountAmount = Number<float>(value, key);
        return true;
    }
    if (key == "discountEndDate") {
        const auto date = ParseShopDate(Scalar(value, key));
        if (!date) throw std::runtime_error(Engine::Text::Concat({"\"", key, "\" is not a date: ", value.Scalar()}));
        discounted->DiscountEndDate = *date;
        return true;
    }
    return false;
}

std::shared_ptr<ShopItem> ReadEntry(const YAML::Node& node) {
    const std::string& tag = node.Tag();
    const TagEntry* found = nullptr;
    for (const TagEntry& entry : TAGS) {
        if (tag == entry.tag) found = &entry;
    }
    if (found == nullptr) throw std::runtime_error(Engine::Text::Concat({"unknown tag \"", tag, "\""}));
    // A tag alone ("- !gemOffers") is an entry with every member at its default.
    const bool bare = node.IsNull() || (node.IsScalar() && node.Scalar().empty());
    // Text after the tag, as in "- !gemOffers 5", or a list is refused here; only a mapping or a
    // bare tag passes.
    if (!node.IsMap() && !bare) throw std::runtime_error(Engine::Text::Concat({"a ", tag, " entry is not a mapping"}));
    std::shared_ptr<ShopItem> item = Make(found->kind);
    if (bare) return item;
    for (const auto& member : node) {
        const std::string key = member.first.as<std::string>();
        // One unknown key drops the whole entry, including the members already read, because the
        // half-filled item is never returned.
        if (!ReadMember(*item, key, member.second)) {
            throw std::runtime_error(Engine::Text::Concat({"a ", tag, " entry has no key \"", key, "\""}));
        }
    }
    return item;
}

}  // namespace

// Gives an empty string, not null, for a kind outside the table.
const char* TagOf(ShopItemKind kind) {
    for (const TagEntry& entry : TAGS) {
        if (entry.kind == kind) return entry.tag;
    }
    return "";
}

// The ISO form is tried first, then the invariant one. SpecifyKind only marks the result as UTC,
// so 18:00 in the text means 18:00 UTC. Text that fits neither form gives no value.
std::optional<Engine::DateTime> ParseShopDate(const std::string& text) {
    const std::string_view trimmed = Engine::Text::TrimWhiteSpace(text);
    Engine::DateTime parsed;
    if (Engine::Text::TryParseIso8601(trimmed, parsed) || Engine::Text::TryParseInvariantDate(trimmed, parsed)) {
        return Engine::DateTime::SpecifyKind(parsed, Engine::DateTimeKind::UTC);
    }
    return std::nullopt;
}

// Broken YAML or a root that is not a mapping gives a null document with an error. Empty text
// gives an empty document without one, so callers must check hasList to tell it from a real list.
ShopSerializer::ReadResult ShopSerializer::Read(const std::string& text) {
    ReadResult result;
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& failure) {
        result.errors.push_back(failure.what());
        return result;
    }
    result.document = std::make_shared<ShopYaml>();
    if (root.IsNull()) return result;
    if (!root.IsMap()) {
        result.document = nullptr;
        result.errors.emplace_back("the document is not a mapping");
        return result;
    }
    for (const auto& entry : root) {
        const std::string key = entry.first.as<std::string>();
        if (key != "shopList") {
            result.errors.push_back(Engine::Text::Concat({"unknown key \"", key, "\""}));
            continue;
        }
        // "shopList:" with no value is not an error, but it leaves hasList false.
        if (entry.second.IsNull()) continue;
        result.hasList = entry.second.IsSequence();
        if (!result.hasList) {
            result.errors.emplace_back("\"shopList\" is not a list");
            continue;
        }
        for (const auto& node : entry.second) {
            // Caught inside the loop, so a bad third entry of five still leaves the other four, in
            // their order.
            try {
                result.document->ShopList.push_back(ReadEntry(node));
            } catch (const std::exception& failure) {
                result.errors.emplace_back(failure.what());
            }
        }
    }
    return result;
}

void ShopSerializer::LoadShop() {
    ShopCache& cache = Cache();
    if (!cache.resourceText) {
        cache.resourceText = Engine::Resources::LoadText(ResourcesShopPath);
        if (!cache.resourceText) Engine::Log::Error("Shop file couldn't find!");
    }
    // Without text the empty result has a null document, which leads to the warning below and
    // leaves the cache untouched.
    ReadResult result = cache.resourceText ? Read(*cache.resourceText) : ReadResult{};
    for (const std::string& error : result.errors) {
        Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "A shop entry is left out: ", error}));
    }
    // A list with no entries still counts as loaded, with an item count of 0.
    if (result.document != nullptr && result.hasList) {
        Engine::Log::Info(Engine::Text::Concat({"Shop items have been successfully loaded! Item count: ",
                                                std::to_string(result.document->ShopList.size())}));
    } else {
        Engine::Log::Warning("There are no shop items to load.");
    }
    // A document that could not be read is tried again by the next reader.
    if (result.document != nullptr) cache.cached = std::move(result.document);
}

std::shared_ptr<const ShopYaml> ShopSerializer::CachedData() {
    if (Cache().cached == nullptr) LoadShop();
    const std::shared_ptr<const ShopYaml>& cached = Cache().cached;
    return cached != nullptr ? cached : std::make_shared<const ShopYaml>();
}

}  // namespace Ondara::Shop
