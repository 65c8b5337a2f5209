#pragma once

namespace Ondara::NotAllowedFeedback {

inline constexpr const char* LOW_FUNDS_SOUND = "lowfunds";

// The feedback of a refused purchase: the sound "lowfunds". The interface's
// NotAllowedButton plays it too.
void Play();

}  // namespace Ondara::NotAllowedFeedback
