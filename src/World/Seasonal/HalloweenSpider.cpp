/*
 * Drives the spider's cycle: it runs between the walking and death positions until a cooldown has
 * passed, then dies, suffers and revives. Each run is a coroutine whose arrival callback starts
 * the next step, while the steps after death and revival wait for animator events.
 * _spiderShouldDie chooses between another lap and dying, and _isSpiderDead lets a revival
 * through.
 */
#include "World/Seasonal/HalloweenSpider.h"

#include "Engine/Async/Async.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World/Animator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "World/Seasonal/HalloweenSpiderManager.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// Read anew for each cooldown, so a changed manager value applies from the next one.
int DeathCooldown() {
    const HalloweenSpiderManager* manager = HalloweenSpiderManager::Instance;
    return manager != nullptr ? manager->DeathCooldownInSeconds : HalloweenSpiderManager::DEFAULT_DEATH_COOLDOWN;
}

int SufferingDuration() {
    const HalloweenSpiderManager* manager = HalloweenSpiderManager::Instance;
    return manager != nullptr ? manager->SufferingDurationInSeconds : HalloweenSpiderManager::DEFAULT_SUFFERING_DURATION;
}

}  // namespace

void HalloweenSpider::Start() {
    _spiderReachedDeathPosition = [this] { OnSpiderReachedDeathPosition(); };
    _spiderReachedWalkingPosition = [this] { OnSpiderReachedWalkingPosition(); };
    if (Engine::Animator* animator = _animator.Get()) {
        animator->onEvent = [this](const std::string& name) { OnAnimationEventWithParameterTriggered(name); };
    }
    AllowSpiderToDie().Forget();
    _runningToDeathPositionCancellationTokenSource = {};
    _runningToWalkingPositionCancellationTokenSource = {};
    _reviveSpiderCancellationTokenSource = {};
    RunToWalkingPosition().Forget();
}

void HalloweenSpider::OnDestroy() {
    _runningToDeathPositionCancellationTokenSource.Cancel();
    _runningToWalkingPositionCancellationTokenSource.Cancel();
    _reviveSpiderCancellationTokenSource.Cancel();
}

Engine::CancellationToken HalloweenSpider::Tied(const Engine::CancellationTokenSource& source) {
    return Engine::CancellationTokenSource::CreateLinkedTokenSource(source.Token(), GetCancellationTokenOnDestroy()).Token();
}

void HalloweenSpider::Trigger(const std::string& name) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

// Starts the turn and move tweens, waits out the leg in scaled time, then reports arrival. The
// target's position is read once, so moving it midway does not bend the run. The arrival pointer
// is used after the wait, so it must point at something that lives that long, as the callback
// members do.
Engine::Task<void> HalloweenSpider::RunTo(Engine::Transform* target, float yaw, bool walk, Engine::CancellationToken token,
                                          std::function<void()>* arrival) {
    if (token.IsCancellationRequested() || target == nullptr) co_return;
    Engine::Transform* body = transform();
    Engine::Tweens::Rotate(body, {0, yaw, 0}, TURN_SECONDS);
    if (walk) Trigger("Walk");
    Engine::Tweens::Move(body, target->position(), MOVE_SECONDS);
    auto leg = Engine::Async::Delay(LEG_SECONDS, Engine::DelayType::SCALED, token);
    co_await leg;
    // The token is also cancelled when the spider is destroyed, so this check must come before the
    // body or the callback is touched. It also stops a cancelled leg from starting a second loop.
    if (token.IsCancellationRequested()) co_return;
    Engine::Tweens::Kill(body);
    if (*arrival) (*arrival)();
}

Engine::Task<void> HalloweenSpider::RunToWalkingPosition() {
    return RunTo(walkingPosition.Get(), 0, false, Tied(_runningToWalkingPositionCancellationTokenSource),
                 &_spiderReachedWalkingPosition);
}

Engine::Task<void> HalloweenSpider::RunToDeathPosition() {
    return RunTo(deathPosition.Get(), 180, true, Tied(_runningToDeathPositionCancellationTokenSource),
                 &_spiderReachedDeathPosition);
}

void HalloweenSpider::OnSpiderReachedWalkingPosition() { RunToDeathPosition().Forget(); }

void HalloweenSpider::OnSpiderReachedDeathPosition() {
    if (!_spiderShouldDie) {
        _runningToDeathPositionCancellationTokenSource.Cancel();
        _runningToWalkingPositionCancellationTokenSource.Cancel();
        // Fresh sources are needed before the next run, because RunTo returns at once on a
        // cancelled token.
        _runningToDeathPositionCancellationTokenSource = {};
        _runningToWalkingPositionCancellationTokenSource = {};
        RunToWalkingPosition().Forget();
        return;
    }
    AnalyticsManager::HalloweenSpiderDiedEvent.Fire(true, true);
    Trigger("Death");
    // ReviveSpider does nothing unless this is set, so it must be true by the time the animator's
    // "Death" event is handled.
    _isSpiderDead = true;
}

// Ends by setting a flag only: the spider dies at its next arrival at the death position, not at
// the moment the cooldown runs out.
Engine::Task<void> HalloweenSpider::AllowSpiderToDie() {
    auto cooldown = Engine::Async::Delay(DeathCooldown(), Engine::DelayType::SCALED, GetCancellationTokenOnDestroy());
    co_await cooldown;
    _spiderShouldDie = true;
}

void HalloweenSpider::OnAnimationEventWithParameterTriggered(const std::string& parameter) {
    if (parameter == "Death") {
        Trigger("Suffer");
        ReviveSpider(true).Forget();
    } else if (parameter == "Revive") {
        // Triggered here because RunToWalkingPosition passes walk as false. Revive has cleared
        // _spiderShouldDie, so a new cooldown starts along with the new lap.
        Trigger("Walk");
        AllowSpiderToDie().Forget();
        RunToWalkingPosition().Forget();
    }
}

Engine::Task<void> HalloweenSpider::ReviveSpider(bool waitForSufferingDuration) {
    if (!_isSpiderDead) co_return;
    if (!waitForSufferingDuration) {
        _reviveSpiderCancellationTokenSource.Cancel();
        _reviveSpiderCancellationTokenSource = {};
        Revive();
        co_return;
    }
    // An immediate revival cancels the current source and puts a new one in the member. Holding
    // the source from the start of the wait lets this coroutine see that cancel. Asking the member
    // afterwards would miss it and revive the spider twice.
    const Engine::CancellationTokenSource owner = _reviveSpiderCancellationTokenSource;
    // This delay is not tied to the revive source, so after an immediate revival it still runs its
    // full length, and the check behind it drops the result.
    auto suffering = Engine::Async::Delay(SufferingDuration(), Engine::DelayType::SCALED, GetCancellationTokenOnDestroy());
    co_await suffering;
    if (owner.IsCancellationRequested()) co_return;
    Revive();
}

// Clears both flags but does not start the run. Movement resumes when the animator raises its
// "Revive" event.
void HalloweenSpider::Revive() {
    AnalyticsManager::HalloweenSpiderRevivedEvent.Fire(true, true);
    if (Engine::Animator* animator = _animator.Get()) animator->Play("Revive");
    _spiderShouldDie = false;
    _isSpiderDead = false;
}

}  // namespace Ondara
