#pragma once

#include "Foundation/Analytics/CurrencyType.h"
#include "Foundation/Analytics/Events/NamedGameEvent.h"
#include "Foundation/Analytics/ResourceSource.h"

namespace Ondara::Analytics::Events {

// Money or gems earned (flow SOURCE) or spent (SINK), with where they came from or went to.
class CurrencyEvent : public NamedGameEvent {
public:
    // Both general services get the currency, the amount and the item name
    // (source, a space, item id) under the predefined names; the resource
    // report follows only when the amount fits a 32-bit float.
    void Fire(CurrencyType currency, double value, const ResourceSource& source) const;

protected:
    constexpr CurrencyEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                            ResourceFlowType flow)
        : NamedGameEvent(eventName, firebaseName, facebookName), flow(flow) {}

private:
    ResourceFlowType flow;
};

}  // namespace Ondara::Analytics::Events
