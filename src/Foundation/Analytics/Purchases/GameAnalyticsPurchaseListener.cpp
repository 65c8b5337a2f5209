/*
 * Turns a store price into whole hundredths and passes it on as a business event. TrackPurchase
 * converts first, logs and drops a price that yields no amount, and then needs a current
 * AnalyticsServices with a progression service. The conversion works on decimal digits held in
 * integers, so the binary error in a price such as 4.99 cannot shift the rounding.
 */
#include "Foundation/Analytics/Purchases/GameAnalyticsPurchaseListener.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsServices.h"

namespace Ondara::IAP::GameAnalytics {

std::optional<std::int32_t> GameAnalyticsPurchaseListener::AmountInHundredths(double price) {
    if (!std::isfinite(price)) return std::nullopt;
    // The store's price becomes a decimal of 15 significant digits: mantissa × 10^exponent.
    char text[40];
    // One digit before the point and 14 after it make the 15: 4.99 is written as
    // 4.99000000000000e+00, which gives mantissa 499000000000000 and exponent 0.
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(price), std::chars_format::scientific, 14);
    std::int64_t mantissa = 0;
    int exponent = 0;
    for (const char* c = text; c != written.ptr; ++c) {
        if (*c >= '0' && *c <= '9') {
            mantissa = mantissa * 10 + (*c - '0');
        } else if (*c == 'e') {
            // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
            std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), written.ptr, exponent);
            break;
        }
    }
    // Times 100, in hundredths of the 15 digits: mantissa × 10^shift.
    const int shift = exponent - 14 + 2;
    std::int64_t amount = 0;
    if (shift >= 0) {
        return std::nullopt;  // a price of 10^12 or more
    }
    // At smaller shifts the amount is 0 anyway, and the power of ten could outgrow 64 bits.
    if (shift > -17) {
        std::int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        amount = mantissa / divisor;
        const std::int64_t remainder = mantissa % divisor;
        const std::int64_t twice = remainder * 2;
        // Ties go to the even amount: 0.125 is 12.5 hundredths and stays 12, while 0.375 is 37.5
        // and becomes 38.
        if (twice > divisor || (twice == divisor && amount % 2 != 0)) ++amount;
    }
    if (price < 0) amount = -amount;
    if (amount > std::numeric_limits<std::int32_t>::max() || amount < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(amount);
}

void GameAnalyticsPurchaseListener::TrackPurchase(const std::string& definitionId, const std::string& /*transactionId*/,
                                                  double price, const std::string& currency,
                                                  const std::string& /*receipt*/) const {
    const std::optional<std::int32_t> amount = AmountInHundredths(price);
    if (!amount) {
        Engine::Log::Error("[GameAnalytics] A purchase of " + definitionId + " has a price the business event cannot carry.");
        return;
    }
    Analytics::AnalyticsServices* services = Analytics::AnalyticsServices::Current();
    // With no progression service to receive it, the event is skipped without a log line.
    if (services == nullptr || services->progression == nullptr) return;
    services->progression->NewBusinessEvent(currency, *amount, definitionId, definitionId, definitionId);
}

}  // namespace Ondara::IAP::GameAnalytics
