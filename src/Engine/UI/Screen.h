#pragma once

#include "Engine/Core/Vector2.h"

namespace Engine {

// The current runtime's screen in logical pixels (540 x 960 unless the front
// end or a test says otherwise).
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(Vector2 size);
};

}  // namespace Engine
