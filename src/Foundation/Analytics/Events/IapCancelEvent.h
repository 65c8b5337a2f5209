#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A real-money purchase failed or was cancelled, reported under
// "IAP" + the product id + "Canceled" to both general services.
class IapCancelEvent final : public NamedGameEvent {
public:
    constexpr IapCancelEvent() : NamedGameEvent("iap_cancel", "iap_cancel", "iap_cancel") {}

    void Fire(const std::string& product) const;
};

}  // namespace Ondara::Analytics::Events
