#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Image;
}

namespace Ondara {

// The switch between the HUD's two layouts. It keeps its own idea of the
// next switch: a minimise started elsewhere does not change it.
class MiniMaxiButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> switchButtonImage;
    std::string minimizeSprite;
    std::string maximizeSprite;
    bool _shouldMinimize = false;

    void MiniMaxiCommander();
};

}  // namespace Ondara
