/*
 * Runs one tween from its delay to its end. Advance is the per-frame path: it stops for a dead
 * tween or a lost target, uses up the delay, calls Start once to read the start value, then
 * applies the value for the time played or finishes. Kill ends the tween from outside and shares
 * Start and Finish with that path, so the start value is read before the last one is set.
 */
#include "Engine/Tween/Tween.h"

#include <cmath>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

Tween::Tween(float duration, TweenValue end, std::function<void()> startup, std::function<void(float)> apply)
    : length(duration), end(std::move(end)), startup(std::move(startup)), apply(std::move(apply)) {}

Tween& Tween::SetEase(Ease value) {
    curve = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delaySeconds = seconds;
    // Once the tween has started, a new delay is only recorded and no longer holds it back.
    if (!started) delayLeft = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loopCount = loops == 0 ? 1 : loops;
    loopKind = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const Object* object, std::string property) {
    targetId = object;
    targetLife = object != nullptr ? object->LifeBlock() : nullptr;
    propertyName = std::move(property);
    return *this;
}

Tween& Tween::SetTarget(const Transform* transform, std::string property) {
    targetId = transform;
    targetLife = transform != nullptr ? transform->gameObject()->LifeBlock() : nullptr;
    propertyName = std::move(property);
    return *this;
}

bool Tween::TargetGone() const { return targetLife != nullptr && !targetLife->alive; }

void Tween::Start() {
    started = true;
    if (startup) startup();
}

void Tween::ApplyAt(double time) {
    if (length <= 0) {
        apply(1);
        return;
    }
    const double loopsPlayed = std::floor(time / length);
    const float within = static_cast<float>((time - loopsPlayed * length) / length);
    // With length 2, time 3 is halfway through the second play and runs backwards; time 5 is
    // halfway through the third and runs forwards. Progress is mirrored before easing, so the way
    // back retraces the same curve.
    const bool backwards = loopKind == LoopType::YOYO && static_cast<long long>(loopsPlayed) % 2 == 1;
    apply(Easing::Evaluate(curve, backwards ? 1 - within : within));
}

void Tween::Finish() {
    // The last loop's end: the start again after an even number of yoyo plays.
    const bool atStart = loopKind == LoopType::YOYO && loopCount > 0 && loopCount % 2 == 0;
    apply(atStart ? 0.0f : 1.0f);
    // Set before the callback, so a Kill from inside it returns at once instead of finishing
    // again.
    dead = true;
    completed = true;
    if (onComplete) onComplete();
}

bool Tween::Advance(double scaledSeconds, double unscaledSeconds) {
    if (dead) return false;
    if (TargetGone()) {
        dead = true;
        return false;
    }
    double step = unscaled ? unscaledSeconds : scaledSeconds;
    if (delayLeft > 0) {
        delayLeft -= step;
        if (delayLeft > 0) return true;
        // The overshoot counts as play: 0.1 s of delay left and a step of 0.25 s start the tween
        // 0.15 s in.
        step = -delayLeft;
        delayLeft = 0;
    }
    if (!started) Start();
    played += step;
    // The tolerance absorbs float durations (0.2f is a little over 0.2) and summed frame times.
    if (loopCount > 0 && played >= static_cast<double>(length) * loopCount - TimeState::EPSILON) {
        Finish();
        return false;
    }
    ApplyAt(played);
    return !dead;
}

void Tween::Kill(bool complete) {
    if (dead) return;
    if (complete && !TargetGone()) {
        if (!started) Start();
        // A tween that loops for ever has no end to jump to, so it just stops where it is.
        if (loopCount > 0) {
            Finish();
            return;
        }
    }
    dead = true;
}

}  // namespace Engine
