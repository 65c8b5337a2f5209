#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "Engine/Core/Object.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Color.h"

namespace Engine {

class Transform;

using TweenValue = std::variant<float, Vector2, Vector3, Color>;

// A running change of one property over time, made by the functions of
// Tweens and advanced by the TweenManager once per frame. The setters return
// the tween, so options chain: Tweens::LocalMoveX(t, 0, 0.5f)->SetEase(...).SetUpdate(true).
// The start value is read when the tween starts (after its delay). A tween on a
// target stops, without completing, once the target's object is destroyed.
class Tween {
public:
    enum class LoopType { RESTART, YOYO };

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (-1: for ever); YOYO plays every second time backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::RESTART);
    // true: unscaled time, so it runs while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> callback);
    // What the tween animates: killing by target finds it, and it stops once
    // the object is destroyed. property names the animated value for readers.
    Tween& SetTarget(const Object* object, std::string property = {});
    Tween& SetTarget(const Transform* transform, std::string property = {});

    // Stops it; with complete, first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const { return !dead; }
    bool IsComplete() const { return completed; }

    // For readers (tests): what it animates, where to and how.
    const void* target() const { return targetId; }
    const std::string& property() const { return propertyName; }
    const TweenValue& endValue() const { return end; }
    float duration() const { return length; }
    float delay() const { return delaySeconds; }
    Ease ease() const { return curve; }
    int loops() const { return loopCount; }
    LoopType loopType() const { return loopKind; }
    bool isUnscaled() const { return unscaled; }
    // Seconds played (after the delay), over all loops.
    double elapsed() const { return played; }

    // Made by Tweens: startup reads the start value, apply sets the value for
    // an eased progress in [0, 1].
    Tween(float duration, TweenValue end, std::function<void()> startup, std::function<void(float)> apply);

    // Advances by the frame's time; false once it has ended.
    bool Advance(double scaledSeconds, double unscaledSeconds);

private:
    bool TargetGone() const;
    void Start();
    void ApplyAt(double time);
    void Finish();

    float length;
    TweenValue end;
    std::function<void()> startup;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease curve = Ease::OUT_QUAD;
    float delaySeconds = 0;
    double delayLeft = 0;
    int loopCount = 1;
    LoopType loopKind = LoopType::RESTART;
    bool unscaled = false;
    const void* targetId = nullptr;
    std::shared_ptr<const Detail::ObjectLife> targetLife;
    std::string propertyName;
    double played = 0;
    bool started = false;
    bool dead = false;
    bool completed = false;
};

}  // namespace Engine
