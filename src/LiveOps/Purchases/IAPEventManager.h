#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Foundation/Analytics/Purchases/AppsflyerPurchaseListener.h"
#include "Foundation/Analytics/Purchases/FacebookPurchaseListener.h"
#include "Foundation/Analytics/Purchases/FirebasePurchaseListener.h"
#include "Foundation/Analytics/Purchases/GameAnalyticsPurchaseListener.h"

namespace Ondara::IAP::Common {
class PurchasableItem;
}

namespace Ondara::IAP::Events {

using Common::PurchasableItem;

class ManagerInitializeListener {
public:
    void OnInitializeManager() const;
};

// Shows the busy overlay; the purchase always goes on.
class PrePurchaseListener {
public:
    bool OnPrePurchase(PurchasableItem& item) const;
};

// Hides the busy overlay once the grant has run.
class PurchaseListener {
public:
    void OnPurchase(PurchasableItem& item) const;
};

// Saves the gems, celebrates a purchase the player made here and now, and
// lets the live event look at its discounts again.
class PostPurchaseListener {
public:
    void OnPostPurchase(const std::string& definitionId, bool initiated) const;
};

class PurchaseFailListener {
public:
    void OnPurchaseFailed(const std::string& product) const;
};

// The hub that frames every purchase. The first one created stays Instance.
class IAPEventManager : public Engine::Behaviour {
public:
    static inline IAPEventManager* Instance = nullptr;

    ManagerInitializeListener managerInitializeListener;
    PrePurchaseListener prePurchaseListener;
    PurchaseListener purchaseListener;
    PostPurchaseListener postPurchaseListener;
    PurchaseFailListener purchaseFailListener;
    GameAnalytics::GameAnalyticsPurchaseListener gameAnalyticsPurchaseListener;
    AppsFlyer::AppsflyerPurchaseListener appsflyerPurchaseListener;
    Facebook::FacebookPurchaseListener facebookPurchaseListener;
    Firebase::FirebasePurchaseListener firebasePurchaseListener;

    bool FirePrePurchaseEvent(PurchasableItem& item) const { return prePurchaseListener.OnPrePurchase(item); }
    void FireInitializeManagerEvent() const { managerInitializeListener.OnInitializeManager(); }
    void FirePurchaseEvent(PurchasableItem& item) const { purchaseListener.OnPurchase(item); }
    // initiated: the purchase was started by the player in this run.
    void FirePostPurchaseEvent(const std::string& definitionId, bool initiated) const {
        postPurchaseListener.OnPostPurchase(definitionId, initiated);
    }
    void FirePurchaseFailEvent(const std::string& product) const { purchaseFailListener.OnPurchaseFailed(product); }

protected:
    void Awake() override {
        if (Instance == nullptr) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Ondara::IAP::Events
