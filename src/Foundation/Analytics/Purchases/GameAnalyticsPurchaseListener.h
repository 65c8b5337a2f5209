#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Ondara::IAP::GameAnalytics {

// Reports a completed purchase to the progression service as a business event.
class GameAnalyticsPurchaseListener {
public:
    // The price in hundredths: the price as a decimal of 15 significant digits
    // times 100, rounded half to even; none when it does not fit 32 bits.
    static std::optional<std::int32_t> AmountInHundredths(double price);

    // The event carries the currency, the amount in hundredths and definitionId
    // as item type, item id and cart type. A price whose hundredths do not fit
    // is logged and not reported.
    void TrackPurchase(const std::string& definitionId, const std::string& transactionId, double price,
                       const std::string& currency, const std::string& receipt) const;
};

}  // namespace Ondara::IAP::GameAnalytics
