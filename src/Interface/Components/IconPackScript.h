#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// A list of pictures kept on a scene object for others to pick from.
class IconPackScript : public Engine::Behaviour {
public:
    std::vector<std::string> icons;

    const std::vector<std::string>& getIcon() const { return icons; }
};

}  // namespace Ondara
