/*
 * Turns a drag past the list's top into one refresh request. LateUpdate follows the drag and, on
 * release, opens room above the rows and invokes onRefresh; it then stays idle until the owner
 * calls EndRefreshing, which restores the padding read at Start.
 */
#include "Interface/Components/UIRefreshControl.h"

#include "Engine/UI/ScrollRect.h"

namespace Ondara {

void UIRefreshControl::Start() {
    list = gameObject()->GetComponent<Engine::RecycledList>();
    if (Engine::RecycledList* l = list.Get()) initialPaddingTop = l->paddingTop;
    if (Engine::GameObject* picture = loadingImage.Get()) picture->SetActive(false);
}

void UIRefreshControl::LateUpdate() {
    Engine::RecycledList* l = list.Get();
    Engine::ScrollRect* scroll = l != nullptr ? l->scrollRect() : nullptr;
    if (scroll == nullptr || refreshing) return;
    // Scrolled above the top reads as a negative position.
    const float pulledBy = -l->scrollPosition();
    if (scroll->isDragging()) {
        // Judged anew on each dragged frame, so with a distance of 150, pulling to 160 and sliding
        // back to 100 cancels the refresh.
        pulled = pulledBy >= pullDistance;
        if (Engine::GameObject* picture = loadingImage.Get()) picture->SetActive(pulledBy > 0);
        return;
    }
    if (!pulled) {
        if (Engine::GameObject* picture = loadingImage.Get()) picture->SetActive(false);
        return;
    }
    // Raised before onRefresh, so a handler that calls EndRefreshing at once is not overwritten.
    refreshing = true;
    SetTopPadding(initialPaddingTop + loadingHeight);
    onRefresh.Invoke();
}

void UIRefreshControl::EndRefreshing() {
    // Left set, it would start another refresh at the next LateUpdate without a drag.
    pulled = false;
    refreshing = false;
    if (Engine::GameObject* picture = loadingImage.Get()) picture->SetActive(false);
    SetTopPadding(initialPaddingTop);
}

void UIRefreshControl::SetTopPadding(float padding) {
    Engine::RecycledList* l = list.Get();
    if (l == nullptr || l->paddingTop == padding) return;
    l->paddingTop = padding;
    if (l->isInitialized()) l->ReloadData(0);
}

void UIRefreshControl::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    loadingImage = map.Map(loadingImage);
}

}  // namespace Ondara
