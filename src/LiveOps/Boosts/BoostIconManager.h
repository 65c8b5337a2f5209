#pragma once

#include <string>
#include <vector>

#include "Engine/Core/PersistentSingleton.h"
#include "LiveOps/Boosts/Boost.h"

namespace Ondara::Boosts {

// Each boost's picture by its name; survives scene loads.
class BoostIconManager : public Engine::PersistentSingleton<BoostIconManager> {
public:
    struct BoostIcon {
        std::string boostName;
        std::string sprite;
    };
    std::vector<BoostIcon> boostIcons;

    // Throws std::out_of_range for a name without a picture.
    const std::string& GetBoostIcon(const std::string& boostName) const;
    const std::string& GetBoostIcon(const Boost& boost) const { return GetBoostIcon(boost.Name); }
};

}  // namespace Ondara::Boosts
