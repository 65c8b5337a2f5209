/*
 * Holds the runtime's tweens and steps them through a frame hook that Of installs on first use.
 * Update walks a copy of the list while new tweens collect in a second one, then sweeps out the
 * dead and appends the newcomers. The queries read both lists, so a tween made in a callback can
 * be found and killed before its first step.
 */
#include "Engine/Tween/TweenManager.h"

#include <utility>

#include "Engine/Core/Runtime.h"

namespace Engine {

TweenManager& TweenManager::Of(Runtime& runtime) {
    TweenManager& manager = runtime.GetExtension<TweenManager>();
    // Without the flag each call would add another hook, and tweens would advance several times a
    // frame.
    if (!manager.installed) {
        manager.installed = true;
        runtime.AddFrameHook(Runtime::FramePhase::TWEENS, [&manager](Runtime& r) {
            manager.Update(r.time().deltaTime, r.time().unscaledDeltaTime);
        });
    }
    return manager;
}

TweenManager& TweenManager::Current() { return Of(Runtime::Require()); }

void TweenManager::Add(std::shared_ptr<Tween> tween) { (updating ? added : tweens).push_back(std::move(tween)); }

void TweenManager::Update(double scaledSeconds, double unscaledSeconds) {
    updating = true;
    // Callbacks may kill or make tweens: walk a copy.
    const std::vector<std::shared_ptr<Tween>> running = tweens;
    for (const std::shared_ptr<Tween>& tween : running) tween->Advance(scaledSeconds, unscaledSeconds);
    updating = false;
    // Sweeping by IsActive rather than by Advance's result also catches tweens killed by a later
    // tween's callback.
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
    for (std::shared_ptr<Tween>& tween : added) tweens.push_back(std::move(tween));
    added.clear();
}

std::vector<std::shared_ptr<Tween>> TweenManager::ActiveTweens() const {
    std::vector<std::shared_ptr<Tween>> active;
    for (const auto* list : {&tweens, &added}) {
        for (const std::shared_ptr<Tween>& tween : *list) {
            if (tween->IsActive()) active.push_back(tween);
        }
    }
    return active;
}

std::vector<std::shared_ptr<Tween>> TweenManager::TweensOf(const void* target) const {
    std::vector<std::shared_ptr<Tween>> found;
    for (const std::shared_ptr<Tween>& tween : ActiveTweens()) {
        // Null must match nothing, or it would pick up the tweens that were given no target.
        if (target != nullptr && tween->target() == target) found.push_back(tween);
    }
    return found;
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    for (const std::shared_ptr<Tween>& tween : TweensOf(target)) {
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace Engine
