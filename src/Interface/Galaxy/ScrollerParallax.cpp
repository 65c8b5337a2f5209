/*
 * Drives the background layers from the ScrollRect on the same object. Start subscribes to its
 * scrolling and launches a coroutine that waits for the recycled list before copying the content
 * height to the layers. OnDestroy drops the subscription, whose callback captures this.
 */
#include "Interface/Galaxy/ScrollerParallax.h"

#include <algorithm>

#include "Engine/Core/CloneMap.h"
#include "Engine/UI/RecycledList.h"

namespace Ondara {

void ScrollerParallax::Start() {
    if (auto* scroll = GetComponent<Engine::ScrollRect>()) {
        listener = scroll->onValueChanged.Subscribe([this](Engine::Vector2 position) { OnValueChanged(position); });
    }
    StartCoroutine(MatchOnceReady());
}

void ScrollerParallax::OnDestroy() { listener.Reset(); }

void ScrollerParallax::OnCloned(const Engine::CloneMap& map) {
    // Points each layer of a clone at the scroll rect the clone map gives for it.
    for (ParallaxScroller& layer : parallaxScrollers) layer.scrollRect = map.Map(layer.scrollRect);
}

Engine::Coroutine ScrollerParallax::MatchOnceReady() {
    auto ready = Engine::WaitUntil([this] {
        const auto* list = GetComponent<Engine::RecycledList>();
        return list != nullptr && list->isInitialized();
    });
    // The list's content height is read after initialization, when the list reports itself ready.
    co_await ready;
    MatchScrollerHeights();
}

void ScrollerParallax::MatchScrollerHeights() {
    const auto* own = GetComponent<Engine::ScrollRect>();
    const Engine::RectTransform* content = own != nullptr ? own->content.Get() : nullptr;
    if (content == nullptr) return;
    const float height = content->rect().height;
    for (const ParallaxScroller& layer : parallaxScrollers) {
        Engine::ScrollRect* scroll = layer.scrollRect.Get();
        if (scroll != nullptr && scroll->content) scroll->content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::VERTICAL, height);
    }
}

void ScrollerParallax::OnValueChanged(Engine::Vector2 position) {
    for (const ParallaxScroller& layer : parallaxScrollers) {
        if (Engine::ScrollRect* scroll = layer.scrollRect.Get()) {
            // A factor above 1 runs ahead of the list and is held at MAX_POSITION: 0.9 * 1.5 =
            // 1.35 becomes 1.15.
            scroll->SetVerticalNormalizedPosition(std::clamp(position.y * layer.factor, 0.0f, MAX_POSITION));
        }
    }
}

}  // namespace Ondara
