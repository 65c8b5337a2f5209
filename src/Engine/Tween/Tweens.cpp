/*
 * Builds the tweens for transforms, anchored positions, fades and colours. Most go through On,
 * which hands a getter and a setter to Tweens::To and then sets the target that Kill and the
 * lifetime check rely on. Rotation and PunchScale do not blend plainly from a start value to a
 * given end, so they construct the Tween themselves and must also add it to the TweenManager. The
 * lambdas hold raw pointers to what they change, which is why a target is set on each tween.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Target is a Transform or an Object (a component).
template <typename T, typename Target>
std::shared_ptr<Tween> On(const Target* target, const char* property, std::function<T()> getter,
                          std::function<void(T)> setter, T end, float duration) {
    auto tween = Tweens::To<T>(std::move(getter), std::move(setter), end, duration);
    // To has already added the tween to the manager, so only the target is left to set.
    tween->SetTarget(target, property);
    return tween;
}

// One axis of the (local) position; the other axes stay as they are at each step.
std::shared_ptr<Tween> MoveAlong(Transform* transform, int axis, bool local, float end, float duration, const char* property) {
    auto read = [transform, local] { return local ? transform->localPosition() : transform->position(); };
    return On<float>(
        transform, property,
        [read, axis] {
            const Vector3 p = read();
            return axis == 0 ? p.x : p.y;
        },
        [transform, read, axis, local](float value) {
            // Reading the position afresh lets an x tween and a y tween run on one transform
            // without undoing each other.
            Vector3 p = read();
            (axis == 0 ? p.x : p.y) = value;
            if (local) {
                transform->SetLocalPosition(p);
            } else {
                transform->SetPosition(p);
            }
        },
        end, duration);
}

// The end angles reached from start the short way round, axis by axis.
Vector3 ShortWay(Vector3 start, Vector3 end) {
    auto wrap = [](float from, float to) {
        // fmod drops whole turns and keeps the sign, so a single correction of 360 is enough. From
        // 350 to 10 the difference is -340, which becomes 20, and the turn ends at 370. The result
        // can therefore lie outside 0 to 360; a difference of exactly 180 is left as it is.
        float difference = std::fmod(to - from, 360.0f);
        if (difference > 180) difference -= 360;
        if (difference < -180) difference += 360;
        return from + difference;
    };
    return {wrap(start.x, end.x), wrap(start.y, end.y), wrap(start.z, end.z)};
}

std::shared_ptr<Tween> Rotation(Transform* transform, Vector3 endEuler, float duration, Tweens::RotateMode mode, bool local) {
    // Shared, because startup fills both values and apply reads them later through its own copies
    // of the pointers.
    auto from = std::make_shared<Vector3>();
    auto to = std::make_shared<Vector3>(endEuler);
    auto read = [transform, local] { return local ? transform->localEulerAngles() : transform->eulerAngles(); };
    // The tween reports the angles as they were asked for, while to may hold equivalent ones a
    // whole turn away.
    auto tween = std::make_shared<Tween>(
        duration, TweenValue(endEuler),
        [=] {
            *from = read();
            *to = mode == Tweens::RotateMode::FAST ? ShortWay(*from, endEuler) : endEuler;
        },
        [=](float t) {
            // Blends the angles themselves, not the orientation, so full turns survive: from 0 to
            // 720, t = 0.5 gives 360.
            const Vector3 angles = Vector3::Lerp(*from, *to, t);
            if (local) {
                transform->SetLocalEulerAngles(angles);
            } else {
                transform->SetEulerAngles(angles);
            }
        });
    tween->SetTarget(transform, local ? "localEulerAngles" : "eulerAngles");
    // Nothing would advance the tween without this, as it was not made by To.
    TweenManager::Current().Add(tween);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 end, float duration) {
    return On<Vector3>(
        transform, "position", [transform] { return transform->position(); },
        [transform](Vector3 v) { transform->SetPosition(v); }, end, duration);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return On<Vector3>(
        transform, "localPosition", [transform] { return transform->localPosition(); },
        [transform](Vector3 v) { transform->SetLocalPosition(v); }, end, duration);
}

std::shared_ptr<Tween> Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return MoveAlong(transform, 0, true, end, duration, "localPosition.x");
}

std::shared_ptr<Tween> Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return MoveAlong(transform, 1, true, end, duration, "localPosition.y");
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return On<Vector3>(
        transform, "localScale", [transform] { return transform->localScale(); },
        [transform](Vector3 v) { transform->SetLocalScale(v); }, end, duration);
}

std::shared_ptr<Tween> Tweens::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotation(transform, endEuler, duration, mode, false);
}

std::shared_ptr<Tween> Tweens::LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotation(transform, endEuler, duration, mode, true);
}

float Tweens::PunchWave(float t, float duration, int vibrato, float elasticity) {
    // Counts half waves. A vibrato of 10 over 0.3 s gives 3; over 0.1 s it gives 1, which is
    // raised to 2 so that there is at least one swing each way.
    const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // The factor 1 - t shrinks the swings and makes the end exactly 0. With 3 swings, t = 0.5
    // gives 0.5 * sin(1.5 pi) = -0.5.
    const float wave = (1 - t) * std::sin(static_cast<float>(swings) * std::numbers::pi_v<float> * t);
    // Elasticity touches only the swings to the far side of the start: at 0.5, a wave of -0.5
    // becomes -0.25, and at 0 those swings vanish.
    return wave < 0 ? wave * elasticity : wave;
}

std::shared_ptr<Tween> Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Read now to serve as the reported end value, since a punch ends where it began, and read
    // again at startup because the scale may have changed during a delay.
    auto start = std::make_shared<Vector3>(transform->localScale());
    auto tween = std::make_shared<Tween>(
        duration, TweenValue(*start), [transform, start] { *start = transform->localScale(); },
        [transform, start, punch, duration, vibrato, elasticity](float t) {
            // Progress 1 gives a wave of 0, so finishing or completing early restores the starting
            // scale. A plain kill leaves the scale as the last step set it.
            transform->SetLocalScale(*start + punch * PunchWave(t, duration, vibrato, elasticity));
        });
    // PunchWave already shapes the motion; the default OUT_QUAD would crowd the swings towards the
    // beginning.
    tween->SetTarget(transform, "localScale").SetEase(Ease::LINEAR);
    TweenManager::Current().Add(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    // Targets are matched by address, so killing this tween takes the pointer from
    // rect->transform(), not rect itself.
    return On<Vector2>(
        rect->transform(), "anchoredPosition", [rect] { return rect->anchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, end, duration);
}

std::shared_ptr<Tween> Tweens::AnchorPosX(RectTransform* rect, float end, float duration) {
    return On<float>(
        rect->transform(), "anchoredPosition.x", [rect] { return rect->anchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPositionX(x); }, end, duration);
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return On<float>(
        group, "alpha", [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration);
}

std::shared_ptr<Tween> Tweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    // Writes the alpha channel alone, so other code may change red, green and blue while the fade
    // runs.
    return On<float>(
        graphic, "alpha", [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, endAlpha,
        duration);
}

std::shared_ptr<Tween> Tweens::ColorTo(Graphic* graphic, Color end, float duration) {
    // Sets the whole colour at each step, alpha included. If a Fade runs on the same graphic, the
    // tween advanced last decides the alpha.
    return On<Color>(
        graphic, "color", [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, end, duration);
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Current().Kill(target, complete); }

}  // namespace Engine
