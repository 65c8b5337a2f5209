#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A real-money purchase completed: reported twice to each general service,
// first with the product id under the event's own names, then under
// "iap_" + the product id.
class IapEvent final : public NamedGameEvent {
public:
    constexpr IapEvent() : NamedGameEvent("iap", "iap_quillon", "iap") {}

    void Fire(const std::string& product) const;
};

}  // namespace Ondara::Analytics::Events
