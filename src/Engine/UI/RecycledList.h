#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class ScrollRect;
class Tween;

// A vertical list over a ScrollRect (on the same object) that keeps views only
// for the rows in sight, reusing them as the list scrolls. The content is laid
// out top down: a leading spacer child standing for the rows above the first
// visible one, then the visible views in row order, each as wide as the
// content; rows are paddingTop from the top and spacing apart. The scroll
// position is how far the content is scrolled down, 0 at the top.
class RecycledList : public Behaviour {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // Raised when a view comes into sight (active) or leaves it.
    ControlEvent<RecycledCellView*> cellViewVisibilityChanged;
    // Raised when the list starts or stops moving (dragged or gliding).
    ControlEvent<bool> scrollingChanged;

    RecycledList() = default;
    // A copy has no data source; it knows the copies of the views and the spacer.
    RecycledList(const RecycledList& other);

    // The list reloads on its next late update; a data source that is a scene
    // object is dropped once destroyed.
    template <typename T>
    void SetDataSource(T* source);
    RecycledListDataSource* dataSource() const;

    bool isInitialized() const { return initialized; }
    // Rebuilds every view; the scroll position becomes the factor times the scrollable length.
    void ReloadData(float scrollPositionFactor = 0);
    // A recycled view of the template's identifier, or a new copy under the content.
    RecycledCellView* GetCellView(RecycledCellView* cellTemplate);
    // The view now showing a row, or null.
    RecycledCellView* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<RecycledCellView*> ActiveCellViews() const;

    int numberOfCells() const { return static_cast<int>(sizes.size()); }
    float scrollPosition() const;
    void SetScrollPosition(float position);
    // How far the content can scroll.
    float scrollSize() const;
    // The scroll position that puts a row at the top (less the spacing when
    // useSpacing), moved by scrollerOffset viewports down the screen and by
    // cellOffset of the row's own height; clamped to the scrollable length.
    float GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                                        bool useSpacing = true) const;
    // Scrolls to that position over tweenTime seconds of unscaled time (at once
    // when 0, jumpComplete then running before this returns). Returns the
    // tween, or null for an instant jump.
    std::shared_ptr<Tween> JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                                           bool useSpacing = true, Ease ease = Ease::LINEAR, float tweenTime = 0,
                                           std::function<void()> jumpComplete = {});
    bool isTweening() const;
    bool isScrolling() const { return scrolling; }

    RectTransform* content() const;
    RectTransform* spacer() const { return leadingSpacer.Get(); }
    ScrollRect* scrollRect() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

private:
    void SetSource(RecycledListDataSource* source, std::shared_ptr<const Detail::ObjectLife> life);
    float ViewportHeight() const;
    void LayOutContent();
    void RefreshVisible();
    void Recycle(RecycledCellView* view);
    void Place(RecycledCellView& view) const;

    RecycledListDataSource* source = nullptr;
    std::shared_ptr<const Detail::ObjectLife> sourceLife;
    std::vector<float> sizes;
    std::vector<float> offsets;  // top of each row from the content's top
    std::vector<Ref<RecycledCellView>> visible;
    std::vector<Ref<RecycledCellView>> pool;
    Ref<RectTransform> leadingSpacer;
    std::shared_ptr<Tween> jump;
    Ref<ScrollRect> listenedScroll;
    Subscription valueListener;
    bool reloadPending = false;
    bool initialized = false;
    bool scrolling = false;
};

template <typename T>
void RecycledList::SetDataSource(T* value) {
    static_assert(std::is_base_of_v<RecycledListDataSource, T>, "a data source implements RecycledListDataSource");
    std::shared_ptr<const Detail::ObjectLife> life;
    if constexpr (std::is_base_of_v<Object, T>) {
        if (value != nullptr) life = value->LifeBlock();
    }
    SetSource(value, std::move(life));
}

}  // namespace Engine
