#pragma once

#include <string>

namespace Ondara::IAP::Facebook {

// What a completed purchase reports to the social app-events service: nothing
// (the purchase events carry it).
class FacebookPurchaseListener {
public:
    void TrackPurchase(const std::string& /*productName*/, double /*priceAmount*/, const std::string& /*priceCurrency*/) const {}
};

}  // namespace Ondara::IAP::Facebook
