/*
 * Draws three discounted shop items a day and keeps the offer in the key store, so it survives a
 * restart. InitializeDailyDiscounts is the way in: it waits for the boosts, lets
 * PickDailyDiscounts keep or replace the stored offer, then reads the offer back from the store
 * and puts the discounts on the shop's items. Sets are stored as text by SerializeSet and read by
 * DeserializeSet, which drops what it cannot read, so a result shorter than SLOTS means the set is
 * unusable. The last three sets are stored too, to keep their items out of the next draw.
 */
#include "LiveOps/Rewards/DailyDiscountController.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"
#include "Foundation/Storage/LocalData.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"

namespace Ondara::Shop::DailyDiscounts {

namespace {

using Storage::LocalData;
using Items = std::vector<std::shared_ptr<PurchasableShopItem>>;

constexpr const char* LOG_PREFIX = "[DailyDiscountController] ";
// GetRandomItem leaves the boost with exactly this name out of the draw.
constexpr const char* DOUBLE_EARNING = "Double Earning";

// The slot must be 0, 1 or 2; it is used as an index without a check.
const Storage::StoredKey& PurchasedKey(int slot) {
    static const Storage::StoredKey* keys[] = {&LocalData::DailyDiscountPurchased1, &LocalData::DailyDiscountPurchased2,
                                                &LocalData::DailyDiscountPurchased3};
    return *keys[slot];
}

std::string_view TypeName(DailyDiscountItemType type) {
    switch (type) {
        case DailyDiscountItemType::COMMON: return "COMMON";
        case DailyDiscountItemType::UNCOMMON: return "UNCOMMON";
        case DailyDiscountItemType::RARE: return "RARE";
        case DailyDiscountItemType::UNIQUE: return "UNIQUE";
        case DailyDiscountItemType::SUPER: return "SUPER";
        case DailyDiscountItemType::BOOST: return "BOOST";
    }
    return {};
}

// Ignores case for the letters A to Z only, so a tier named "Rare" matches "RARE". The sizes are
// compared first because std::equal reads as many characters from b as a has.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Compares pointers, not names, so it recognises an item only when both lists hold the same
// object.
bool Contains(const Items& items, const std::shared_ptr<PurchasableShopItem>& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The first epic research of that name, with its tier's name; none without one.
struct EpicResearch {
    // Points into the research manager's own list and owns nothing, so use it at once and do not
    // store it.
    const EpicResearchManager::EpicResearchModel* research = nullptr;
    std::string tierName;
};
EpicResearch FindEpicResearch(const std::string& name) {
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    if (epic == nullptr) return {};
    for (const auto& tier : epic->tierList) {
        for (const auto& item : tier.tierSpec) {
            if (item != nullptr && item->eResearchName == name) return {item.get(), tier.tierName};
        }
    }
    return {};
}

// Null for an empty list, which callers must handle, since there is no valid index to draw.
std::shared_ptr<PurchasableShopItem> Pick(const Items& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Without a shop this is a static empty list, so callers can loop over the reference in either
// case.
const Items& ShopItems() {
    static const Items none;
    const PurchasableShopItemController* shop = PurchasableShopItemController::Instance;
    return shop != nullptr ? shop->Items : none;
}

// The three sets' texts, newest first.
std::array<std::string, 3> RecentSets() {
    auto& store = KeyStore();
    return {store.GetString(LocalData::LastSelectedDailyDiscountSet), store.GetString(LocalData::SecondLastSelectedDailyDiscountSet),
            store.GetString(LocalData::ThirdLastSelectedDailyDiscountSet)};
}

}  // namespace

// One step down the chain SUPER, UNIQUE, RARE, UNCOMMON, COMMON, BOOST. BOOST has no fallback and
// throws, but GetRandomItem returns from its boost branch before it would ask for one.
DailyDiscountItemType DailyDiscountController::GetFallback(DailyDiscountItemType type) {
    switch (type) {
        case DailyDiscountItemType::SUPER: return DailyDiscountItemType::UNIQUE;
        case DailyDiscountItemType::UNIQUE: return DailyDiscountItemType::RARE;
        case DailyDiscountItemType::RARE: return DailyDiscountItemType::UNCOMMON;
        case DailyDiscountItemType::UNCOMMON: return DailyDiscountItemType::COMMON;
        case DailyDiscountItemType::COMMON: return DailyDiscountItemType::BOOST;
        case DailyDiscountItemType::BOOST: break;
    }
    throw std::out_of_range("type");
}

// False for items other than advanced upgrades and for upgrades without a matching research, so
// boosts never count as completed.
bool DailyDiscountController::CheckIfEpicResearchCompleted(const PurchasableShopItem& item) {
    if (item.ItemType != PurchasableShopItemType::ADVANCED_UPGRADE) return false;
    const EpicResearch found = FindEpicResearch(item.Name);
    return found.research != nullptr && found.research->currentResearchNum >= found.research->maxResearchNum;
}

// Writes "name|amount" for each slot, joined by commas, for example "A|20,B|30,C|50". A slot
// without an item keeps its place with an empty name. Names must not contain a comma or a bar,
// since DeserializeSet splits at both.
std::string DailyDiscountController::SerializeSet(const DailyDiscountSet& set) {
    std::string text;
    for (const DailyDiscountItem* slot : {&set.DailyDiscountItem1, &set.DailyDiscountItem2, &set.DailyDiscountItem3}) {
        if (!text.empty()) text += ",";
        text += Engine::Text::Concat({slot->Item ? slot->Item->Name : std::string(), "|",
                                      Engine::Text::ToInvariantSingleString(slot->DiscountAmount)});
    }
    return text;
}

// Unreadable parts are skipped, not reported: "A|20,B|x,C|50" gives two items, and the caller
// notices by comparing the size with SLOTS. Without a shop the list is empty, because names cannot
// be turned into items.
std::vector<DailyDiscountItem> DailyDiscountController::DeserializeSet(const std::string& text) {
    std::vector<DailyDiscountItem> items;
    const PurchasableShopItemController* shop = PurchasableShopItemController::Instance;
    if (shop == nullptr || text.empty()) return items;
    std::string_view rest = text;
    while (!rest.empty() || items.size() < SLOTS) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t bar = part.find('|');
        int amount = 0;
        if (bar != std::string_view::npos) {
            const std::string_view number = part.substr(bar + 1);
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
            // The whole text after the bar must be an integer from 0 to 100. With "12.5" the parse
            // stops at the point, end is not the end of the text, and the part is dropped.
            if (error == std::errc() && end == number.data() + number.size() && amount >= 0 && amount <= 100) {
                if (auto item = shop->FindItem(std::string(part.substr(0, bar)))) items.push_back({item, static_cast<float>(amount)});
            }
        }
        if (comma == std::string_view::npos) break;
    }
    return items;
}

// A missing and an unreadable date both give nullopt, which PickDailyDiscounts treats as no draw
// so far.
std::optional<Engine::DateTime> DailyDiscountController::StoredDrawDate() {
    const std::string stored = KeyStore().GetString(LocalData::DailyDiscountSetDate);
    Engine::DateTime date;
    if (stored.empty() || !Engine::Text::TryParseInvariantDate(stored, date)) return std::nullopt;
    return date;
}

// Draws among the shop's items of the given type that are not in except. An upgrade's type is its
// research tier, and finished research is left out because there is nothing left to buy. Null
// comes only from the boost branch, when no boost is left either.
std::shared_ptr<PurchasableShopItem> DailyDiscountController::GetRandomItem(DailyDiscountItemType itemType, const Items& except) const {
    Items candidates;
    if (itemType == DailyDiscountItemType::BOOST) {
        for (const auto& item : ShopItems()) {
            if (item && item->ItemType == PurchasableShopItemType::BOOST && item->Name != DOUBLE_EARNING && !Contains(except, item)) {
                candidates.push_back(item);
            }
        }
        return Pick(candidates);
    }
    for (const auto& item : ShopItems()) {
        if (!item || item->ItemType != PurchasableShopItemType::ADVANCED_UPGRADE || Contains(except, item)) continue;
        const EpicResearch found = FindEpicResearch(item->Name);
        if (found.research == nullptr || found.research->currentResearchNum >= found.research->maxResearchNum) continue;
        if (SameLetters(found.tierName, TypeName(itemType))) candidates.push_back(item);
    }
    if (!candidates.empty()) return Pick(candidates);
    // With no open RARE research, for example, this tries UNCOMMON, then COMMON, then the boosts.
    // The recursion ends there, as the boost branch always returns.
    return GetRandomItem(GetFallback(itemType), except);
}

// True only when a new set was drawn; false means the stored one still holds or no draw was
// possible. Nothing is stored until all three slots have an item, so a failed draw leaves the old
// offer, its date and the day index untouched.
bool DailyDiscountController::PickDailyDiscounts() {
    auto& store = KeyStore();
    const Engine::DateTime now = Engine::Clock::LocalNow();
    const std::optional<Engine::DateTime> drawn = StoredDrawDate();
    // A stored set that no longer yields three items, say because one has left the shop, is
    // replaced even within the same day.
    const bool currentReadable = DeserializeSet(store.GetString(LocalData::CurrentDailyDiscountSet)).size() == SLOTS;
    // A clock set back before the draw never makes a new day.
    if (drawn && currentReadable && (now.Ticks() < drawn->Ticks() || drawn->Ticks() + Engine::TimeSpan::TICKS_PER_DAY > now.Ticks())) {
        ResetDate = *drawn + Engine::TimeSpan::FromDays(1);
        return false;
    }
    int day = store.GetInt(LocalData::DailyDiscountDayIndex);
    // The index is stored as day + 1 after a draw, so the third day leaves 3, which starts the
    // cycle again at 0. Values outside 0 to 3 end in the error below.
    if (day == 3) day = 0;
    const std::array<int, SLOTS>* percentages = nullptr;
    const std::array<DailyDiscountItemType, SLOTS>* types = nullptr;
    switch (day) {
        case 0: percentages = &day1DiscountIndexes, types = &day1DiscountTypes; break;
        case 1: percentages = &day2DiscountIndexes, types = &day2DiscountTypes; break;
        case 2: percentages = &day3DiscountIndexes, types = &day3DiscountTypes; break;
        default: Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "Incorrect day index!"})); return false;
    }
    Items except;
    for (const std::string& text : RecentSets()) {
        for (const DailyDiscountItem& item : DeserializeSet(text)) except.push_back(item.Item);
    }
    std::array<DailyDiscountItem, SLOTS> slots;
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto item = GetRandomItem((*types)[static_cast<std::size_t>(slot)], except);
        if (!item) {
            Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "No item to offer for a daily discount."}));
            return false;
        }
        // Keeps a later slot of the same draw from getting this item again.
        except.push_back(item);
        slots[static_cast<std::size_t>(slot)] = {item, static_cast<float>((*percentages)[static_cast<std::size_t>(slot)])};
    }
    // The earlier offer's discounts end with it.
    for (const DailyDiscountItem& old : DeserializeSet(store.GetString(LocalData::CurrentDailyDiscountSet))) old.Item->Discount = 0;
    const std::string text = SerializeSet({slots[0], slots[1], slots[2]});
    // Must be read before the writes below, which move each set one place back. Read after them,
    // recent[0] would already be the new set and would be stored twice.
    const std::array<std::string, 3> recent = RecentSets();
    store.Set(LocalData::CurrentDailyDiscountSet, text);
    store.Set(LocalData::DailyDiscountSetDate, Engine::Text::FormatInvariantDate(now));
    ResetDate = now + Engine::TimeSpan::FromDays(1);
    store.Set(LocalData::LastSelectedDailyDiscountSet, text);
    store.Set(LocalData::SecondLastSelectedDailyDiscountSet, recent[0]);
    store.Set(LocalData::ThirdLastSelectedDailyDiscountSet, recent[1]);
    store.Set(LocalData::DailyDiscountDayIndex, day + 1);
    // The marks belong to slots, not to items, so a new set has to start with all three cleared.
    for (int slot = 0; slot < SLOTS; ++slot) store.Set(PurchasedKey(slot), 0);
    return true;
}

Engine::Task<void> DailyDiscountController::InitializeDailyDiscounts() {
    auto ready = Engine::Async::WaitUntil([] {
        const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
        return boosts != nullptr && boosts->Initialized;
    }, GetCancellationTokenOnDestroy());
    co_await ready;
    // The result is not needed: kept or newly drawn, the current offer is read from the store
    // below.
    PickDailyDiscounts();
    DailyDiscountItems.clear();
    const std::vector<DailyDiscountItem> current = DeserializeSet(KeyStore().GetString(LocalData::CurrentDailyDiscountSet));
    // Without a full set the list stays empty and no discount is applied.
    if (current.size() != SLOTS) co_return;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const DailyDiscountItem& entry = current[static_cast<std::size_t>(slot)];
        // The discount on the shop item is set again at each start from the stored amount.
        entry.Item->Discount = entry.DiscountAmount;
        DailyDiscountItems.push_back(entry.Item);
        // Research may have been finished by other means since the draw, so its slot is marked as
        // purchased.
        if (CheckIfEpicResearchCompleted(*entry.Item)) KeyStore().Set(PurchasedKey(slot), 1);
    }
}

}  // namespace Ondara::Shop::DailyDiscounts
