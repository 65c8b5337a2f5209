#pragma once

#include <string>

namespace Ondara::IAP::Firebase {

// What a completed purchase reports to the app-analytics service: nothing
// (the purchase events carry it).
class FirebasePurchaseListener {
public:
    void TrackPurchase(const std::string& /*productName*/, double /*priceAmount*/, const std::string& /*priceCurrency*/) const {}
};

}  // namespace Ondara::IAP::Firebase
