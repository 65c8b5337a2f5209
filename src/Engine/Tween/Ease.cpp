/*
 * Turns a tween's linear progress into an eased fraction with one stateless function that switches
 * on the curve. The ends are settled before the switch, so the formulas only have to be right in
 * between. Out curves mirror their in curves as 1 - f(1 - t), and in-out curves play a half-size
 * in curve up to 0.5 and its mirror after that.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float OVERSHOOT = 1.70158f;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

// Negative until t passes 1.70158 / 2.70158, about 0.63, which makes the pull back: at 0.5 it
// gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::IN_SINE: return 1 - std::cos(t * HALF_PI);
        case Ease::OUT_SINE: return std::sin(t * HALF_PI);
        case Ease::IN_OUT_SINE: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
        case Ease::IN_QUAD: return t * t;
        case Ease::OUT_QUAD: return t * (2 - t);
        case Ease::IN_OUT_QUAD: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::IN_CUBIC: return t * t * t;
        case Ease::OUT_CUBIC: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::IN_OUT_CUBIC: {
            const float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case Ease::IN_BACK: return InBack(t);
        case Ease::OUT_BACK: return 1 - InBack(1 - t);
        case Ease::IN_OUT_BACK: return t < 0.5f ? InBack(2 * t) / 2 : 1 - InBack(2 - 2 * t) / 2;
        case Ease::IN_CIRC: return 1 - std::sqrt(1 - t * t);
        case Ease::OUT_CIRC: return std::sqrt(1 - (1 - t) * (1 - t));
        case Ease::IN_OUT_CIRC:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
        case Ease::IN_OUT_EXPO:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    }
    return t;
}

}  // namespace Engine
