#pragma once

#include <string>

#include "Foundation/Sound/GameSoundManager.h"

namespace Ondara::Boosts {

inline constexpr const char* BOOST_SOUND = "boost";
inline constexpr const char* BUY_SOUND = "researchdo";

// A short sound, the music left as it is.
inline void PlaySound(const std::string& name) {
    if (GameSoundManager::Instance != nullptr) GameSoundManager::Instance->PlayTheSound(name);
}

}  // namespace Ondara::Boosts
