#pragma once

namespace Ondara::FastForwardSprites {

// The fast-forward pictures: the clock and its speed tail per step, the
// clock's hand, the steps' check marks, the premium crown on the claim
// buttons and the claim panel's portal swirl.
inline constexpr const char* CLOCK_1H = "fastforward/clock_1h";
inline constexpr const char* CLOCK_2H = "fastforward/clock_2h";
inline constexpr const char* CLOCK_4H = "fastforward/clock_4h";
inline constexpr const char* TAIL_1H = "fastforward/tail_1h";
inline constexpr const char* TAIL_2H = "fastforward/tail_2h";
inline constexpr const char* TAIL_4H = "fastforward/tail_4h";
inline constexpr const char* HAND = "fastforward/hand";
inline constexpr const char* CHECK_ACTIVE = "fastforward/check_active";
inline constexpr const char* CHECK_DISABLED = "fastforward/check_disabled";
inline constexpr const char* PREMIUM = "fastforward/premium";
inline constexpr const char* PREMIUM_DISABLED = "fastforward/premium_disabled";
inline constexpr const char* SWIRL = "fastforward/swirl";

void RegisterAll();

}  // namespace Ondara::FastForwardSprites
