/*
 * Builds the scrolling list of shop cells and switches between that list and the daily rewards'
 * calendar. Once the services it depends on report ready, Refresh filters and sorts the document
 * into PanelData, and InitializeScroller clones one cell per entry from its template. Layout stays
 * on until the open list has settled, then is switched off. JumpTo can be called before any of
 * this, as it waits for IsInitialized and for the scroller to be visible. The waits carry a token
 * tied to the component's destruction.
 */
#include "LiveOps/Shop/ShopPanelController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopItemCellView.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/ShopSeams.h"
#include "LiveOps/Shop/ShopSerializer.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Shop {

namespace {

constexpr const char* LOG_PREFIX = "[ShopPanelController] ";

bool TemplatesReady() { return ShopUIAssetsController::Instance != nullptr && ShopUIAssetsController::Instance->IsInitialized; }

bool CatalogueReady() {
    return PurchasableShopItemController::Instance != nullptr && PurchasableShopItemController::Instance->IsInitialized;
}

bool BoostsReady() { return Boosts::BoostManager::Instance != nullptr && Boosts::BoostManager::Instance->Initialized; }

Engine::GameObject* ObjectOf(const Engine::Ref<ShopItemCellView>& cell) { return cell ? cell->gameObject() : nullptr; }

// Copies an entry's discount into its catalogue item, when it has one.
void CopyDiscount(const DiscountedShopItem& entry, PurchasableShopItem* item) {
    // An entry without an amount or without an end date leaves the item's own values as they are.
    if (item == nullptr || !entry.HasDiscount()) return;
    item->Discount = entry.DiscountAmount;
    item->DiscountEndDate = entry.DiscountEndDate;
}

}  // namespace

void ShopPanelController::Start() { StartWhenReady().Forget(); }

// The waits must all finish before Refresh, because ShownEntries drops entries whose catalogue
// item or event discount it cannot find, and those stay out until another Refresh.
Engine::Task<void> ShopPanelController::StartWhenReady() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto templates = Engine::Async::WaitUntil(TemplatesReady, token);
    co_await templates;
    auto catalogue = Engine::Async::WaitUntil(CatalogueReady, token);
    co_await catalogue;
    auto boosts = Engine::Async::WaitUntil(BoostsReady, token);
    co_await boosts;
    auto second = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
    co_await second;
    auto events = Engine::Async::WaitUntil(ShopSeams::SpecialEventsReady, token);
    co_await events;
    Refresh();
}

void ShopPanelController::OpenShopUI() {
    if (shopUI) shopUI->SetActive(true);
}

void ShopPanelController::CloseShopUI() {
    // Puts the list back first, since OpenShopUI switches only the root and would otherwise reopen
    // on the calendar.
    CloseDailyRewards();
    if (shopUI) shopUI->SetActive(false);
}

void ShopPanelController::OpenDailyRewards() {
    if (extendedDailyRewardPanel) extendedDailyRewardPanel->SetActive(true);
    if (scroller) scroller->SetActive(false);
    Analytics::AnalyticsManager::GiftCalendarOpenEvent.Fire(true, true);
}

void ShopPanelController::CloseDailyRewards() {
    if (extendedDailyRewardPanel) extendedDailyRewardPanel->SetActive(false);
    if (scroller) scroller->SetActive(true);
}

void ShopPanelController::DestroyCells() {
    Engine::RectTransform* content = scrollerContent.Get();
    if (content == nullptr) return;
    // Runs from the last child down, so the indexes still to visit stay valid even if a child
    // leaves the list at once.
    for (int i = content->transform()->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* cell = content->transform()->GetChild(i)->gameObject();
        // Gone from the list at once, so the next build's jumps and layout see only its own cells.
        cell->SetActive(false);
        Engine::Destroy(cell);
    }
}

// The old cells go before the new data is read, so a failure leaves an empty shop rather than
// cells of entries no longer listed.
void ShopPanelController::Refresh() {
    DestroyCells();
    PanelData.clear();
    try {
        PanelData = ShownEntries(*ShopSerializer::CachedData());
    } catch (const std::exception& failure) {
        Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "The shop list could not be built: ", failure.what()}));
        PanelData.clear();
        return;
    }
    InitializeScroller().Forget();
}

std::vector<std::shared_ptr<const ShopItem>> ShopPanelController::ShownEntries(const ShopYaml& document) {
    // Copies the pointers, not the entries, so the sort leaves the document's own list as it was.
    // Orders 30, 10, 20 come out as 10, 20, 30.
    std::vector<std::shared_ptr<const ShopItem>> entries(document.ShopList.begin(), document.ShopList.end());
    std::vector<std::shared_ptr<const ShopItem>> shown;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    for (const auto& entry : entries) {
        // Inside the cases, continue drops the entry by going on to the next one, while break
        // leads to the push_back below.
        switch (entry->Kind()) {
            case ShopItemKind::EVENT_OFFER: {
                const auto& offer = static_cast<const EventOfferItem&>(*entry);
                if (!ShopSeams::ActiveEventDiscount(offer.DiscountId)) continue;
                break;
            }
            case ShopItemKind::ITEM_PROMO: {
                const auto& promo = static_cast<const ItemPromoItem&>(*entry);
                auto item = catalogue != nullptr ? catalogue->FindItem(promo.ItemId) : nullptr;
                // One bad entry leaves the rest of the shop standing.
                if (item == nullptr || !item->PromoTemplate) {
                    Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "No promotable shop item is named \"", promo.ItemId, "\"."}));
                    continue;
                }
                // Hides a money-priced item only when its product is known and cannot be
                // purchased. One with no product of its name stays listed, as do items in other
                // currencies, which skip the check.
                if (item->CurrencyType == CurrencyType::FIAT && ShopProducts::ByName(item->Name) && !ShopProducts::CanPurchase(item->Name)) {
                    continue;
                }
                CopyDiscount(promo, item.get());
                break;
            }
            case ShopItemKind::PREMIUM_MEMBERSHIP:
                if (catalogue == nullptr || catalogue->PremiumMembershipItem == nullptr) continue;
                CopyDiscount(static_cast<const DiscountedShopItem&>(*entry), catalogue->PremiumMembershipItem.get());
                break;
            case ShopItemKind::GEM_VAULT:
                if (catalogue == nullptr || catalogue->GemVaultItem == nullptr) continue;
                CopyDiscount(static_cast<const DiscountedShopItem&>(*entry), catalogue->GemVaultItem.get());
                break;
            // The daily discounts, daily reward and gem offers depend on nothing checked here, so
            // they are shown whenever the document lists them.
            default:
                break;
        }
        shown.push_back(entry);
    }
    return shown;
}

// A promo brings its template with its catalogue item; the other kinds have a fixed one on the
// assets controller. A promo whose item or template is missing breaks out of the switch to the
// throw at the end.
Engine::GameObject* ShopPanelController::GetCellTemplate(const ShopItem& shopItem) const {
    const ShopUIAssetsController* assets = ShopUIAssetsController::Instance;
    if (assets == nullptr) throw std::out_of_range("shopItem");
    switch (shopItem.Kind()) {
        case ShopItemKind::DAILY_DISCOUNTS: return ObjectOf(assets->DailyDiscountTemplate);
        case ShopItemKind::DAILY_REWARD: return ObjectOf(assets->DailyRewardTemplate);
        case ShopItemKind::EVENT_OFFER: return ObjectOf(assets->EventOfferTemplate);
        case ShopItemKind::GEM_OFFERS: return ObjectOf(assets->GemOffersTemplate);
        case ShopItemKind::GEM_VAULT: return ObjectOf(assets->GemVaultTemplate);
        case ShopItemKind::PREMIUM_MEMBERSHIP: return ObjectOf(assets->PremiumMembershipTemplate);
        case ShopItemKind::ITEM_PROMO: {
            const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
            const auto item = catalogue != nullptr ? catalogue->FindItem(static_cast<const ItemPromoItem&>(shopItem).ItemId) : nullptr;
            if (item != nullptr && item->PromoTemplate) return item->PromoTemplate.Get();
            break;
        }
    }
    throw std::out_of_range("shopItem");
}

void ShopPanelController::SetContentLayout(bool enabled) {
    Engine::RectTransform* content = scrollerContent.Get();
    if (content == nullptr) return;
    if (auto* layout = content->gameObject()->GetComponent<Engine::LayoutGroup>()) layout->SetEnabled(enabled);
    if (auto* fitter = content->gameObject()->GetComponent<Engine::ContentSizeFitter>()) fitter->SetEnabled(enabled);
}

Engine::Task<void> ShopPanelController::InitializeScroller() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    DestroyCells();
    // An earlier build may have ended with the layout off; without this the new cells would not be
    // stacked.
    SetContentLayout(true);
    Engine::RectTransform* content = scrollerContent.Get();
    if (content == nullptr) co_return;
    for (std::size_t i = 0; i < PanelData.size(); ++i) {
        const Engine::GameObject* original = nullptr;
        try {
            original = GetCellTemplate(*PanelData[i]);
        } catch (const std::out_of_range&) {
            Engine::Log::Error(Engine::Text::Concat({LOG_PREFIX, "A shop entry has no cell: ", TagOf(PanelData[i]->Kind())}));
            co_return;
        }
        Engine::GameObject* cell = Engine::Instantiate(original, content->transform());
        cell->SetName(Engine::Text::Concat({"Shop Item Cell ", std::to_string(i)}));
        // Each cell fills in its own time. The entry is passed as a shared pointer by value, so it
        // stays alive even if a Refresh clears PanelData meanwhile.
        if (auto* view = cell->GetComponent<ShopItemCellView>()) view->SetData(static_cast<int>(i), PanelData[i]).Forget();
    }
    // Set only after every entry has its cell, since JumpTo takes it as leave to search the list.
    // The early exits above leave it unchanged.
    IsInitialized = true;
    auto shown = Engine::Async::WaitUntil([this] { return scroller && scroller->activeInHierarchy(); }, token);
    co_await shown;
    // The cells fill without being awaited, so they get a second of live layout before their
    // places are fixed.
    auto settle = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
    co_await settle;
    // Frozen, the cells keep their places while the list scrolls.
    SetContentLayout(false);
}

Engine::Task<void> ShopPanelController::JumpTo(std::type_index cellClass) {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto built = Engine::Async::WaitUntil([this] { return IsInitialized; }, token);
    co_await built;
    // The cells have their places once the open list has been laid out.
    auto shown = Engine::Async::WaitUntil([this] { return scroller && scroller->activeInHierarchy(); }, token);
    co_await shown;
    auto laidOut = Engine::Async::Yield(token);
    co_await laidOut;
    Engine::RectTransform* content = scrollerContent.Get();
    Engine::GameObject* view = scroller.Get();
    if (content == nullptr || view == nullptr) co_return;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        Engine::GameObject* cell = content->transform()->GetChild(i)->gameObject();
        // DestroyCells switches old cells off before destroying them, so a jump soon after a
        // rebuild must pass over them.
        if (!cell->activeSelf()) continue;
        const auto* cellView = cell->GetComponent<ShopItemCellView>();
        // Compares the object's own class, so a cell of a derived class does not match its base.
        // Null is tested first because typeid on a dereferenced null pointer would throw.
        if (cellView == nullptr || std::type_index(typeid(*cellView)) != cellClass) continue;
        Engine::RectTransform* header = cellView->HeaderRectTransform();
        if (header == nullptr) co_return;
        const Engine::Transform* space = view->transform();
        // Both points are taken in the scroller's space, so their difference is the header's depth
        // below the content's top, however far the list is scrolled. With the content at 400 and
        // the header at -200, the new anchored y is 600, which lifts the header to the top edge.
        const float a = space->InverseTransformPoint(content->transform()->position()).y;
        const float b = space->InverseTransformPoint(header->transform()->position()).y;
        Engine::Tweens::AnchorPos(content, {content->anchoredPosition().x, a - b}, static_cast<float>(JUMP_SECONDS));
        co_return;
    }
}

}  // namespace Ondara::Shop
