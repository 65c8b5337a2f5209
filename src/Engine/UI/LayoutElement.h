#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// What a child tells the layout group above it: to leave it out, or the size
// it wants (negative: its rectangle's own size).
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace Engine
