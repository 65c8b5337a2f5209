#pragma once

#include <string>

namespace Ondara::IAP::AppsFlyer {

// What a completed purchase reports to the attribution service: nothing (the
// purchase events carry it).
class AppsflyerPurchaseListener {
public:
    void TrackPurchase(const std::string& /*definitionId*/, const std::string& /*transactionId*/, double /*price*/,
                       const std::string& /*currency*/, const std::string& /*receipt*/) const {}
};

}  // namespace Ondara::IAP::AppsFlyer
