#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"

namespace Engine {

class Runtime;

// The runtime's running tweens, advanced in the frame's tween phase (after
// the routines and delayed calls, before LateUpdate). A tween made before that
// phase plays its first step in the same frame; one made during it (from a
// callback), in the next.
class TweenManager {
public:
    // The runtime's manager; the first call hooks it into the tween phase.
    static TweenManager& Of(Runtime& runtime);
    static TweenManager& Current();

    void Add(std::shared_ptr<Tween> tween);
    void Update(double scaledSeconds, double unscaledSeconds);

    // The tweens still running, in the order they were made.
    std::vector<std::shared_ptr<Tween>> ActiveTweens() const;
    // The running tweens on a target (a component, a GameObject or a Transform).
    std::vector<std::shared_ptr<Tween>> TweensOf(const void* target) const;

    // Returns how many were killed; with complete, each first jumps to its end.
    int Kill(const void* target, bool complete = false);

private:
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> added;  // made during an update
    bool updating = false;
    bool installed = false;
};

}  // namespace Engine
