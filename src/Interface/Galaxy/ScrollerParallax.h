#pragma once

#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/ScrollRect.h"

namespace Ondara {

// One background layer of the map and how fast it follows the list.
struct ParallaxScroller {
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float factor = 1;
};

// On the map's list: its background layers follow the list's scrolling at
// their own pace, a little past their end at most.
class ScrollerParallax : public Engine::Behaviour {
public:
    static constexpr float MAX_POSITION = 1.15f;

    std::vector<ParallaxScroller> parallaxScrollers;

    // Each layer's content as tall as the list's (width kept).
    void MatchScrollerHeights();
    void OnValueChanged(Engine::Vector2 position);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Coroutine MatchOnceReady();
    Engine::Subscription listener;
};

}  // namespace Ondara
