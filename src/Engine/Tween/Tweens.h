#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Vector2.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Color.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Makes tweens on the current runtime. Each starts from the value the property
// has when it starts (after its delay), uses OUT_QUAD unless told otherwise,
// and targets what it animates, so Tweens::Kill(target) stops it: the Transform
// for moves, scales, turns and anchored positions alike; the group or graphic
// for fades and colours.
class Tweens {
public:
    enum class RotateMode {
        FAST,             // each angle the short way round, never beyond 360 degrees
        FAST_BEYOND_360,  // the angles as given, so a turn of 720 spins twice
    };

    // Any property through a getter and a setter (float, Vector2, Vector3 or
    // Color). Set a target on it when the setter reaches an object that may be destroyed.
    template <typename T>
    static std::shared_ptr<Tween> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tween> LocalMoveX(Transform* transform, float end, float duration);
    static std::shared_ptr<Tween> LocalMoveY(Transform* transform, float end, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, float end, float duration) {
        return Scale(transform, Vector3(end, end, end), duration);
    }
    static std::shared_ptr<Tween> Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::FAST);
    static std::shared_ptr<Tween> LocalRotate(Transform* transform, Vector3 endEuler, float duration,
                                              RotateMode mode = RotateMode::FAST);
    // Shakes the scale by punch and back: swings that shrink to nothing at the
    // end (vibrato swings a second; elasticity scales the swings back past the
    // start). It ends at the scale it started from.
    static std::shared_ptr<Tween> PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                             float elasticity = 1);

    static std::shared_ptr<Tween> AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static std::shared_ptr<Tween> AnchorPosX(RectTransform* rect, float end, float duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup* group, float endAlpha, float duration);
    static std::shared_ptr<Tween> Fade(Graphic* graphic, float endAlpha, float duration);
    static std::shared_ptr<Tween> ColorTo(Graphic* graphic, Color end, float duration);

    // Kills the tweens made on target (the pointer they were made with).
    static int Kill(const void* target, bool complete = false);

    // The swing of a punch at progress t in [0, 1], as a share of the punch.
    static float PunchWave(float t, float duration, int vibrato, float elasticity);
};

namespace Detail {
inline float LerpValue(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
inline Color LerpValue(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
}  // namespace Detail

template <typename T>
std::shared_ptr<Tween> Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto start = std::make_shared<T>();
    auto tween = std::make_shared<Tween>(
        duration, TweenValue(end), [getter, start] { *start = getter(); },
        [setter, start, end](float t) { setter(Detail::LerpValue(*start, end, t)); });
    TweenManager::Current().Add(tween);
    return tween;
}

}  // namespace Engine
