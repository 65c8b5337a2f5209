#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Panels::Leaderboard::Controller {

// The flag pictures of the boards, by lower-case region code.
class FlagController : public Engine::SceneSingleton<FlagController> {
public:
    static constexpr const char* FALLBACK = "us";

    // Picture names (lower-case region codes) to sprite ids; must hold "us".
    std::map<std::string, std::string> flagAtlas;

    // The sprite of the region's flag; the "us" flag for a missing, blank or
    // "null" region and for a code without a picture.
    std::string GetFlagSprite(const std::optional<std::string>& country) const;
};

}  // namespace Ondara::Panels::Leaderboard::Controller
