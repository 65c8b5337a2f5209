#pragma once

namespace Engine {

// Ease curves of the tweens; OUT_QUAD is the default.
enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_OUT_EXPO,
};

class Easing {
public:
    // Maps progress t in [0, 1] to the eased fraction: 0 at 0 and 1 at 1; the
    // back curves overshoot in between.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
