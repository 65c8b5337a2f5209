#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Foundation/Storage/StoredKey.h"
#include "LiveOps/SpecialEvents/SpecialEventDiscount.h"

namespace Ondara {

// One dated live event of the game scene: its two windows (from the remote
// dates), what it puts into the colony when it starts, its rail icons and
// panels, and its candidate discounts. The manager decides whether it starts.
class SpecialEvent : public Engine::Behaviour {
public:
    std::string EventName;
    Engine::Ref<Engine::GameObject> specialEventNotificationObject;          // rail icon, optional
    Engine::Ref<Engine::GameObject> specialEventDiscountNotificationObject;  // rail icon, optional
    Engine::Ref<Engine::GameObject> specialEventPanel;                       // optional
    // In priority order; the first whose rule holds is chosen.
    std::vector<SpecialEventDiscount> specialEventDiscountPanels;
    // Sprite ids; empty: none.
    std::string eventSprite;
    float eventSpriteAdjustmentX = 0;
    float eventSpriteAdjustmentY = 0;
    std::string eventBottomSprite;
    std::string eventTopBarSprite;
    std::string smallBadgeSprite;
    std::string bigBadgeSprite;
    Engine::Ref<Engine::GameObject> eventTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> eventMapObjects;  // by planet index
    Engine::Ref<Engine::GameObject> customMeteorTemplate;
    Engine::Ref<Engine::GameObject> customAstronautTemplate;
    float customAstronautSpawnChance = 4;  // percent
    Engine::Ref<Engine::GameObject> customShippingBoxTemplate;
    Engine::Ref<Engine::GameObject> customVehicleTemplate;
    bool IsDiscountInitialized = false;

    // The windows in UTC; an event without dates is never open.
    virtual Engine::DateTime EventStartDate() const;
    virtual Engine::DateTime EventEndDate() const;
    virtual Engine::DateTime DiscountStartDate() const;
    virtual Engine::DateTime DiscountEndDate() const;
    // Both ends strict.
    virtual bool IsEventActive() const;
    virtual bool IsDiscountActive() const;

    // Dresses the colony, registers the event's panel and starts choosing the discount.
    virtual void StartEvent();
    // Keeps the chosen discount's price and expiry texts current.
    virtual void UpdateEvent();

    void ActivateEventObjects();
    void DisableEventObjects();
    void ScheduleAfterPopupNotifications();
    void ScheduleAfterFirstSessionNotifications();
    // A fresh rule check of every candidate, in order.
    void UpdateDiscountStatus();
    // A candidate's check, the choice kept under this event's own key.
    bool CheckDiscountCondition(SpecialEventDiscount& discount, bool updateCache);
    // The chosen candidate by its cached answer; null before a choice.
    const SpecialEventDiscount* ChosenDiscount() const;

    // The per-event keys: "<EventName>_<start year>_...", not in the cloud save.
    const Storage::StoredKey& NotificationOpenedPref() { return EventKey(notificationOpened, "_notification_opened", Storage::StoredKeyType::INT); }
    const Storage::StoredKey& DiscountNotificationOpenedPref() {
        return EventKey(discountNotificationOpened, "_discount_notification_opened", Storage::StoredKeyType::INT);
    }
    const Storage::StoredKey& AfterPopupNotificationsScheduledPref() {
        return EventKey(afterPopupScheduled, "_after_popup_notifications_scheduled", Storage::StoredKeyType::INT);
    }
    const Storage::StoredKey& FirstSessionNotificationsScheduledPref() {
        return EventKey(firstSessionScheduled, "_first_session_notifications_scheduled", Storage::StoredKeyType::INT);
    }
    const Storage::StoredKey& BadgeClickedPref() { return EventKey(badgeClicked, "_badge_clicked", Storage::StoredKeyType::INT); }
    const Storage::StoredKey& ChosenDiscountPref() { return EventKey(chosenDiscount, "_chosen_discount", Storage::StoredKeyType::STRING); }

    static constexpr float NOTIFICATION_DELAY_SECONDS = 3;
    static constexpr float DISCOUNT_NOTIFICATION_DELAY_SECONDS = 10;
    static constexpr float DISCOUNT_PANEL_DELAY_SECONDS = 5;
    static constexpr int FRESH_CHECKS = 3;

protected:
    void Update() override { UpdateEvent(); }


private:
    const Storage::StoredKey& EventKey(std::optional<Storage::StoredKey>& slot, const char* suffix, Storage::StoredKeyType type);
    int ReadInt(const Storage::StoredKey& key);
    void MarkKey(const Storage::StoredKey& key);
    Engine::Coroutine SendNotificationOnFirstSession();
    Engine::Coroutine SendDiscountNotificationOnFirstSession();
    Engine::Coroutine StartDiscount();
    void RegisterPanel(Engine::GameObject* panel, const std::string& name) const;

    std::optional<Storage::StoredKey> notificationOpened;
    std::optional<Storage::StoredKey> discountNotificationOpened;
    std::optional<Storage::StoredKey> afterPopupScheduled;
    std::optional<Storage::StoredKey> firstSessionScheduled;
    std::optional<Storage::StoredKey> badgeClicked;
    std::optional<Storage::StoredKey> chosenDiscount;
};

}  // namespace Ondara
