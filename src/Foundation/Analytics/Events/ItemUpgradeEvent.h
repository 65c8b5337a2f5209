#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A building or vehicle bought with money: its number, the currency and the price.
class ItemUpgradeEvent : public NamedGameEvent {
public:
    void Fire(int item, double price) const;

protected:
    // itemFirebaseKey null: the same as itemKey. The price goes to the
    // app-analytics service under its predefined value name.
    constexpr ItemUpgradeEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                               const char* itemKey, const char* itemFirebaseKey, const char* priceKey)
        : NamedGameEvent(eventName, firebaseName, facebookName),
          itemKey(itemKey),
          itemFirebaseKey(itemFirebaseKey),
          priceKey(priceKey) {}

private:
    const char* itemKey;
    const char* itemFirebaseKey;
    const char* priceKey;
};

}  // namespace Ondara::Analytics::Events
