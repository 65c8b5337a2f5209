#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A rewarded-video impression that carries a revenue. Not sent to the social service.
class ImpressionSuccessEvent final : public NamedGameEvent {
public:
    constexpr ImpressionSuccessEvent() : NamedGameEvent("custom_ad_impression", "custom_ad_impression", OFF) {}

    // The impression record's ad network, ad unit, instance name and revenue.
    void Fire(const std::string& adNetwork, const std::string& adUnit, const std::string& instanceName,
              double revenue) const;
};

}  // namespace Ondara::Analytics::Events
