/*
 * Works out whether an event and its discount window are open, dresses the scene, and settles on
 * one discount to offer. StartEvent does the setup and launches coroutines for the delayed icon
 * and the discount search; UpdateEvent then refreshes the texts of the chosen discount. The two
 * meet in each candidate's discountConditionCache, which fresh checks write and ChosenDiscount and
 * UpdateEvent read. Stored keys, one set per event and start year, hold the choice and the opened
 * marks. The dates come from SpecialEventDateConfigHelper and may arrive late.
 */
#include "LiveOps/SpecialEvents/SpecialEvent.h"

#include <memory>

#include "Economy/Planets/StoryManager.h"
#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/SpecialEvents/SpecialEventTexts.h"
#include "World/Meteors/MeteorManager.h"

namespace Ondara {

namespace {

using Engine::DateTime;

using DateConfig = SpecialEventDateConfigHelper::SpecialEventDateConfig;

// One date of the named event's entry; the fallback when it has none.
DateTime DateOf(const std::string& name, DateTime DateConfig::*member, DateTime fallback) {
    // The entry is looked up again on each call, so dates that arrive late take effect by
    // themselves; a missing helper counts like a missing entry.
    const SpecialEventDateConfigHelper* helper = SpecialEventDateConfigHelper::Instance;
    if (helper == nullptr) return fallback;
    const auto found = helper->EventDates.find(name);
    return found != helper->EventDates.end() ? found->second.*member : fallback;
}

void ShowIfSet(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// With no entry the start falls back to MaxValue and the end to MinValue, so start < now < end
// cannot hold and the window stays shut.
DateTime SpecialEvent::EventStartDate() const { return DateOf(EventName, &DateConfig::EventStartDate, DateTime::MaxValue); }
DateTime SpecialEvent::EventEndDate() const { return DateOf(EventName, &DateConfig::EventEndDate, DateTime::MinValue); }
DateTime SpecialEvent::DiscountStartDate() const { return DateOf(EventName, &DateConfig::DiscountStartDate, DateTime::MaxValue); }
DateTime SpecialEvent::DiscountEndDate() const { return DateOf(EventName, &DateConfig::DiscountEndDate, DateTime::MinValue); }

bool SpecialEvent::IsEventActive() const {
    const DateTime now = Engine::Clock::UtcNow();
    return EventStartDate() < now && EventEndDate() > now;
}

bool SpecialEvent::IsDiscountActive() const {
    const DateTime now = Engine::Clock::UtcNow();
    return DiscountStartDate() < now && DiscountEndDate() > now;
}

// Builds a key on first use and keeps it in its slot: an event named Frost that starts in 2031
// gets Frost_2031_badge_clicked. The slot is not rebuilt when the dates change, so a key asked for
// before they arrive keeps the year of the fallback start. The returned reference points into this
// event.
const Storage::StoredKey& SpecialEvent::EventKey(std::optional<Storage::StoredKey>& slot, const char* suffix, Storage::StoredKeyType type) {
    if (!slot) {
        const DateTime start = EventStartDate();
        slot = Storage::StoredKey{Engine::Text::Concat({EventName, "_", std::to_string(start.Year()), suffix}), true, type};
    }
    return *slot;
}

// Without a store it answers 0, which the callers take as not opened or not scheduled yet.
int SpecialEvent::ReadInt(const Storage::StoredKey& key) {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    return store != nullptr ? store->GetInt(key) : 0;
}

void SpecialEvent::MarkKey(const Storage::StoredKey& key) {
    if (Storage::LocalDatabase* store = Storage::LocalDatabase::Instance) store->Set(key, 1);
}

// The panel is only made known to the navigator, as a closed scene; without a navigator or a panel
// nothing is registered.
void SpecialEvent::RegisterPanel(Engine::GameObject* panel, const std::string& name) const {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr || panel == nullptr) return;
    auto scene = std::make_shared<GameSceneManager::SceneModel>();
    scene->name = name;
    scene->panelObject = panel;
    scene->isOpen = false;
    scene->isClosable = true;
    navigator->AddSceneToList(scene);
}

void SpecialEvent::StartEvent() {
    if (const Engine::GameObject* decoration = eventTemplate.Get()) Engine::Instantiate(decoration);
    // Without a StoryManager planet 0 is used; the range check below covers a negative index and a
    // list that is too short.
    const int planet = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    // A planet without its own object shows none.
    if (planet >= 0 && planet < static_cast<int>(eventMapObjects.size())) ShowIfSet(eventMapObjects[static_cast<std::size_t>(planet)], true);
    if (customMeteorTemplate && MeteorManager::Instance != nullptr) MeteorManager::Instance->meteorPref = customMeteorTemplate;
    ShippingManager* shipping = ShippingManager::Instance;
    if (customShippingBoxTemplate && shipping != nullptr) {
        for (const auto& boxes : shipping->shippingBoxManagers) {
            if (ShippingBoxManager* manager = boxes.Get()) manager->BoxPref = customShippingBoxTemplate;
        }
    }
    // Among the fleet's own vehicles, so that its places mean what theirs do. An
    // event without a vehicle leaves one that another running event brought.
    if (const Engine::GameObject* vehicle = customVehicleTemplate.Get(); vehicle != nullptr && shipping != nullptr) {
        Engine::GameObject* fleetVehicle = shipping->cars.empty() ? nullptr : shipping->cars.front().Get();
        shipping->noelCar = Engine::Instantiate(vehicle, fleetVehicle != nullptr ? fleetVehicle->transform()->parent() : nullptr);
    }
    if (specialEventPanel) RegisterPanel(specialEventPanel.Get(), EventName + " scene");
    if (specialEventNotificationObject) StartCoroutine(SendNotificationOnFirstSession());
    StartCoroutine(StartDiscount());
}

Engine::Coroutine SpecialEvent::SendNotificationOnFirstSession() {
    // Once the opened key holds 1 the icon is not queued again; until then each start of the event
    // queues it after the delay.
    if (ReadInt(NotificationOpenedPref()) == 1) co_return;
    auto wait = Engine::WaitForSeconds(NOTIFICATION_DELAY_SECONDS);
    co_await wait;
    if (NotifManager* rail = NotifManager::Instance) rail->notificationList.push_back({EventName + " notification", specialEventNotificationObject, true});
}

Engine::Coroutine SpecialEvent::SendDiscountNotificationOnFirstSession() {
    if (ReadInt(DiscountNotificationOpenedPref()) == 1) co_return;
    auto wait = Engine::WaitForSeconds(DISCOUNT_NOTIFICATION_DELAY_SECONDS);
    co_await wait;
    if (NotifManager* rail = NotifManager::Instance) {
        rail->notificationList.push_back({EventName + " discount notification", specialEventDiscountNotificationObject, true});
    }
}

Engine::Coroutine SpecialEvent::StartDiscount() {
    auto loaded = Engine::WaitUntil([] { return SpecialEvents::BackendDataLoaded(); });
    co_await loaded;
    int checks = 0;
    // Asks again every second, because the window may open later or no candidate may qualify yet;
    // the first one chosen ends the coroutine.
    while (true) {
        if (IsDiscountActive()) {
            for (SpecialEventDiscount& discount : specialEventDiscountPanels) {
                if (!discount.specialEventDiscountPanel) continue;
                // checks counts candidates asked, not passes: at 0, 1 and 2 the check is fresh,
                // from 3 on the cached answer is read. With two candidates the first pass checks
                // both afresh, the second only the first. After that a cached answer can still
                // turn true through UpdateDiscountStatus.
                const bool chosen = CheckDiscountCondition(discount, checks < FRESH_CHECKS);
                ++checks;
                if (!chosen) continue;
                // discount refers into specialEventDiscountPanels and is used after this wait, so
                // the vector must not be resized while the coroutine is suspended.
                auto settle = Engine::WaitForSeconds(DISCOUNT_PANEL_DELAY_SECONDS);
                co_await settle;
                RegisterPanel(discount.specialEventDiscountPanel.Get(), EventName + " discount scene");
                if (specialEventDiscountNotificationObject) StartCoroutine(SendDiscountNotificationOnFirstSession());
                ScheduleAfterPopupNotifications();
                IsDiscountInitialized = true;
                co_return;
            }
        }
        auto again = Engine::WaitForSeconds(1);
        co_await again;
    }
}

bool SpecialEvent::CheckDiscountCondition(SpecialEventDiscount& discount, bool updateCache) {
    if (!updateCache) return discount.discountConditionCache;
    // The choice is kept for this event and year; with no event running there is none to make.
    const SpecialEventManager* manager = SpecialEventManager::Instance;
    const bool anyActive = manager != nullptr && manager->GetActiveEvent() != nullptr;
    // Without a key the candidate clears its cache and answers false, so a choice is neither read
    // nor stored while no event is active.
    return discount.CheckDiscountCondition(true, anyActive ? std::optional(ChosenDiscountPref()) : std::nullopt);
}

const SpecialEventDiscount* SpecialEvent::ChosenDiscount() const {
    for (const SpecialEventDiscount& discount : specialEventDiscountPanels) {
        // Reads the caches only and runs no rule; the pointer is good until the vector is changed.
        if (discount.discountConditionCache) return &discount;
    }
    return nullptr;
}

void SpecialEvent::UpdateEvent() {
    const SpecialEventDateConfigHelper* dates = SpecialEventDateConfigHelper::Instance;
    // Either source is enough to go on: loaded backend data, or dates already retrieved.
    if (!SpecialEvents::BackendDataLoaded() && (dates == nullptr || !dates->retrievedData)) return;
    if (specialEventDiscountPanels.empty() || !IsDiscountActive()) return;
    for (SpecialEventDiscount& discount : specialEventDiscountPanels) {
        Engine::UIText* price = discount.specialEventDiscountText.Get();
        if (price == nullptr || !discount.discountConditionCache) continue;
        // Without the product in the catalogue the label keeps what it shows.
        if (const auto text = EventProductSeam::PriceText(discount.specialItemStoreKey)) price->text = *text;
        if (Engine::UIText* expiry = discount.discountExpireText.Get()) {
            expiry->text = SpecialEventTexts::ExpiresIn(DiscountEndDate() - Engine::Clock::UtcNow());
        }
    }
}

void SpecialEvent::ActivateEventObjects() {
    // The event icon comes back only while its opened key is 0; the discount icon has no such
    // condition here.
    if (specialEventNotificationObject && ReadInt(NotificationOpenedPref()) == 0) ShowIfSet(specialEventNotificationObject, true);
    // The panels stay with the navigator, which shows them as they open: shown
    // here they would stand on the screen unopened.
    ShowIfSet(specialEventDiscountNotificationObject, true);
}

void SpecialEvent::DisableEventObjects() {
    ShowIfSet(specialEventNotificationObject, false);
    ShowIfSet(specialEventDiscountNotificationObject, false);
    ShowIfSet(specialEventPanel, false);
    for (const SpecialEventDiscount& discount : specialEventDiscountPanels) ShowIfSet(discount.specialEventDiscountPanel, false);
}

void SpecialEvent::ScheduleAfterPopupNotifications() {
    if (ReadInt(AfterPopupNotificationsScheduledPref()) != 1) MarkKey(AfterPopupNotificationsScheduledPref());
}

void SpecialEvent::ScheduleAfterFirstSessionNotifications() {
    if (ReadInt(FirstSessionNotificationsScheduledPref()) != 1) MarkKey(FirstSessionNotificationsScheduledPref());
}

void SpecialEvent::UpdateDiscountStatus() {
    // List order decides. Say an event is active, nothing is stored and the product keys differ:
    // if A fails while B and C would hold, B stores its key, and C, asked next, is compared with
    // that key and answers false. On later passes A stays false even if its rule now holds.
    for (SpecialEventDiscount& discount : specialEventDiscountPanels) CheckDiscountCondition(discount, true);
}

}  // namespace Ondara
