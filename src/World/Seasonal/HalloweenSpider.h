#pragma once

#include <functional>
#include <string>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class Animator;
}

namespace Ondara {

// A Halloween spider: it patrols between two points, may die at one of them
// once its death cooldown has passed, lies suffering until it revives by
// itself or is tapped, and patrols again.
class HalloweenSpider : public Engine::Behaviour {
public:
    static constexpr float TURN_SECONDS = 0.5f;
    static constexpr float MOVE_SECONDS = 5;
    static constexpr double LEG_SECONDS = 4.5;

    Engine::Ref<Engine::Transform> deathPosition;
    Engine::Ref<Engine::Transform> walkingPosition;
    Engine::Ref<Engine::Animator> _animator;

    // A tap revives a dead spider at once (false); a death schedules the
    // timed revival (true). A living spider ignores both.
    Engine::Task<void> ReviveSpider(bool waitForSufferingDuration);
    Engine::Task<void> AllowSpiderToDie();
    Engine::Task<void> RunToWalkingPosition();
    Engine::Task<void> RunToDeathPosition();
    void OnSpiderReachedWalkingPosition();
    void OnSpiderReachedDeathPosition();
    // The animator's clip ends: "Death" and "Revive".
    void OnAnimationEventWithParameterTriggered(const std::string& parameter);

    bool IsDead() const { return _isSpiderDead; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The source's token, also cancelled when the spider goes.
    Engine::CancellationToken Tied(const Engine::CancellationTokenSource& source);
    void Revive();
    void Trigger(const std::string& name);
    Engine::Task<void> RunTo(Engine::Transform* target, float yaw, bool walk, Engine::CancellationToken token,
                             std::function<void()>* arrival);

    std::function<void()> _spiderReachedDeathPosition;
    std::function<void()> _spiderReachedWalkingPosition;
    Engine::CancellationTokenSource _runningToDeathPositionCancellationTokenSource;
    Engine::CancellationTokenSource _runningToWalkingPositionCancellationTokenSource;
    Engine::CancellationTokenSource _reviveSpiderCancellationTokenSource;
    bool _spiderShouldDie = false;
    bool _isSpiderDead = false;
};

}  // namespace Ondara
