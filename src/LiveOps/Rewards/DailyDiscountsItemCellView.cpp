/*
 * Builds one box for each item on offer and counts down to the offer's end. SetData clears the old
 * boxes, waits for the controller to bring the offer up to date, then makes new ones from its item
 * list. Update rewrites the remaining time and, once ResetDate has passed, starts SetData again.
 * Two members tie these together: rebuilding holds the countdown still during a rebuild started
 * there, and rebuiltFor remembers which ended offer has already had one.
 */
#include "LiveOps/Rewards/DailyDiscountsItemCellView.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Economy/KeyStore.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Rewards/DailyDiscountController.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Panels::Shop::View {

namespace {

using Ondara::Shop::DailyDiscounts::DailyDiscountController;
using Storage::LocalData;

// The slot must be below 3, since the table is indexed without a check; SetData's loop keeps to
// that through SLOTS.
const Storage::StoredKey& PurchasedKey(std::size_t slot) {
    static const Storage::StoredKey* keys[] = {&LocalData::DailyDiscountPurchased1, &LocalData::DailyDiscountPurchased2,
                                                &LocalData::DailyDiscountPurchased3};
    return *keys[slot];
}

}  // namespace

void DailyDiscountsItemCellView::OnCloned(const Engine::CloneMap& map) {
    // This member comes from the base class and is mapped here because the override doesn't call
    // the base version.
    headerRectTransform = map.Map(headerRectTransform);
    itemsParentObject = map.Map(itemsParentObject);
    remainingTimeText = map.Map(remainingTimeText);
}

Engine::Task<void> DailyDiscountsItemCellView::SetData(int dataIndex, std::shared_ptr<const Ondara::Shop::ShopItem> shopItem) {
    (void)dataIndex;
    (void)shopItem;
    // The cell can be destroyed while the coroutine waits below. After the wait it is reached only
    // through this Ref, never through `this`.
    Engine::Ref<DailyDiscountsItemCellView> self(this);
    if (Engine::RectTransform* parent = itemsParentObject.Get()) {
        const std::vector<Engine::Transform*> old = parent->transform()->GetChildren();
        for (Engine::Transform* child : old) Engine::Destroy(child->gameObject());
    }
    DailyDiscountController* controller = DailyDiscountController::Instance;
    if (controller == nullptr) co_return;
    auto initialize = controller->InitializeDailyDiscounts();
    co_await initialize;
    DailyDiscountsItemCellView* cell = self.Get();
    const auto* assets = Ondara::Shop::ShopUIAssetsController::Instance;
    // The singletons are looked up afresh, as they may have gone during the wait.
    if (cell == nullptr || DailyDiscountController::Instance == nullptr || assets == nullptr) co_return;
    Engine::RectTransform* parent = cell->itemsParentObject.Get();
    const Ondara::Shop::ItemBoxView* boxTemplate = assets->ItemBoxView.Get();
    if (parent == nullptr || boxTemplate == nullptr) co_return;
    const auto& items = DailyDiscountController::Instance->DailyDiscountItems;
    for (std::size_t slot = 0; slot < items.size() && slot < DailyDiscountController::SLOTS; ++slot) {
        Ondara::Shop::ItemBoxView* box = Engine::Instantiate(boxTemplate, parent->transform());
        box->gameObject()->SetActive(true);
        // A stored 1 marks the slot as bought; any other number leaves the box open for purchase.
        const bool canPurchase = KeyStore().GetInt(PurchasedKey(slot)) != 1;
        box->SetData(items[slot], canPurchase, static_cast<int>(slot));
    }
    cell->rebuilding = false;
    cell->UpdateCountdown();
}

void DailyDiscountsItemCellView::Update() { UpdateCountdown(); }

void DailyDiscountsItemCellView::UpdateCountdown() {
    const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    const DailyDiscountController* controller = DailyDiscountController::Instance;
    if (boosts == nullptr || !boosts->Initialized || controller == nullptr || rebuilding) return;
    const Engine::TimeSpan remaining = controller->ResetDate - Engine::Clock::LocalNow();
    Engine::UIText* text = remainingTimeText.Get();
    if (remaining.Ticks() > 0) {
        // Whole hours: a clock set back can leave more than a day.
        char shown[32];
        // Hours come from the whole span, not its hours part: 25 h 3 min 4 s shows as 25:03:04.
        std::snprintf(shown, sizeof shown, "%02d:%02d:%02d", static_cast<int>(remaining.Ticks() / Engine::TimeSpan::TICKS_PER_HOUR),
                      remaining.Minutes(), remaining.Seconds());
        if (text != nullptr) text->text = shown;
        return;
    }
    if (text != nullptr) text->text = LocalizationFacade::GetText("ready");
    // One new draw per ended offer: a draw that finds nothing is not retried every frame.
    if (controller->ResetDate.Ticks() == rebuiltFor) return;
    // Both members are set before the call, because SetData clears rebuilding at its end and may
    // get there without suspending.
    rebuiltFor = controller->ResetDate.Ticks();
    rebuilding = true;
    SetData(0, nullptr).Forget();
}

}  // namespace Ondara::Panels::Shop::View
