/*
 * Shows a long column of rows with views only for those that cross the viewport. ReloadData asks
 * the data source for the row count and heights and keeps them as sizes and offsets, from which
 * later layout and scroll sums are made. The scroll position itself is not stored but read from
 * the content's anchored position. RefreshVisible compares it with the offsets, moves views that
 * left the window to the pool and asks the source for the rows that entered. Setting a source only
 * marks a reload, which LateUpdate carries out once the source is there.
 */
#include "Engine/UI/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine {

namespace {

const Vector2 TOP_LEFT{0, 1};
const Vector2 TOP_RIGHT{1, 1};
const Vector2 TOP_CENTRE{0.5f, 1};

// Anchored along the content's top edge, full width, hanging down from y.
void HangFromTop(RectTransform& rect, float y, float height) {
    rect.SetAnchors(TOP_LEFT, TOP_RIGHT);
    rect.SetPivot(TOP_CENTRE);
    // The anchors already span the parent's width, so a width delta of 0 makes the rectangle
    // exactly as wide.
    rect.SetSizeDelta({0, height});
    // Offsets count downwards but anchored positions upwards, hence the sign: a row at 120 sits at
    // -120.
    rect.SetAnchoredPosition({0, -y});
}

}  // namespace

// The source, the running jump, the scroll subscription and the listeners of both events are left
// at their defaults. The references copied here still point at the original's views and spacer
// until OnCloned replaces them.
RecycledList::RecycledList(const RecycledList& other)
    : Behaviour(other),
      spacing(other.spacing),
      paddingTop(other.paddingTop),
      paddingBottom(other.paddingBottom),
      sizes(other.sizes),
      offsets(other.offsets),
      visible(other.visible),
      pool(other.pool),
      leadingSpacer(other.leadingSpacer),
      initialized(other.initialized) {}

void RecycledList::OnCloned(const CloneMap& map) {
    for (auto* views : {&visible, &pool}) {
        for (Ref<RecycledCellView>& view : *views) view = map.Map(view);
    }
    leadingSpacer = map.Map(leadingSpacer);
}

void RecycledList::Awake() {
    // A ScrollRect already on the object keeps its own settings; only one added here is made
    // vertical.
    if (GetComponent<ScrollRect>() == nullptr) gameObject()->AddComponent<ScrollRect>()->horizontal = false;
}

void RecycledList::OnDestroy() {
    // The subscription and the jump both hold callbacks that capture this list, so they must end
    // with it.
    valueListener.Reset();
    if (jump) jump->Kill();
}

ScrollRect* RecycledList::scrollRect() const { return GetComponent<ScrollRect>(); }

RectTransform* RecycledList::content() const {
    ScrollRect* scroll = scrollRect();
    return scroll != nullptr ? scroll->content.Get() : nullptr;
}

void RecycledList::SetSource(RecycledListDataSource* value, std::shared_ptr<const Detail::ObjectLife> life) {
    source = value;
    sourceLife = std::move(life);
    reloadPending = true;
}

RecycledListDataSource* RecycledList::dataSource() const {
    // Only a source that is an Object comes with a life block. Any other source must outlive its
    // use by the list, as its end cannot be noticed here.
    if (sourceLife != nullptr && !sourceLife->alive) return nullptr;
    return source;
}

float RecycledList::ViewportHeight() const {
    ScrollRect* scroll = scrollRect();
    RectTransform* view = scroll != nullptr ? scroll->viewRect() : nullptr;
    return view != nullptr ? view->rect().height : 0;
}

float RecycledList::scrollPosition() const {
    RectTransform* area = content();
    // The content hangs from its top edge, so its height above the anchor is the distance scrolled
    // down.
    return area != nullptr ? area->anchoredPosition().y : 0;
}

float RecycledList::scrollSize() const {
    RectTransform* area = content();
    // Content shorter than the viewport cannot scroll, so the result stops at 0; 1000 in a
    // viewport of 400 gives 600.
    return area != nullptr ? std::max(0.0f, area->rect().height - ViewportHeight()) : 0;
}

void RecycledList::SetScrollPosition(float position) {
    RectTransform* area = content();
    if (area == nullptr) return;
    area->SetAnchoredPositionY(std::clamp(position, 0.0f, scrollSize()));
    // Ends any glide, which would otherwise carry the content on from the new position.
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    RefreshVisible();
}

void RecycledList::LayOutContent() {
    RectTransform* area = content();
    if (area == nullptr) return;
    float total = paddingTop + paddingBottom;
    // Spacing goes between rows only: three rows of 50, spacing 10 and paddings of 5 make 10 + 50
    // + 60 + 60 = 180.
    for (std::size_t i = 0; i < sizes.size(); ++i) total += sizes[i] + (i > 0 ? spacing : 0);
    const float scrolled = area->anchoredPosition().y;
    // HangFromTop negates its y, so passing the negated value leaves the scroll position as it
    // was.
    HangFromTop(*area, -scrolled, total);
    if (!leadingSpacer) {
        leadingSpacer = RectTransform::Create("Spacer", area);
        HangFromTop(*leadingSpacer, 0, 0);
    }
    leadingSpacer->transform()->SetAsFirstSibling();
}

void RecycledList::ReloadData(float scrollPositionFactor) {
    RecycledListDataSource* rows = dataSource();
    if (rows == nullptr) return;
    // A jump still running would go on towards a target computed from the old rows.
    if (jump) jump->Kill();
    // Walks a copy, because Recycle erases from visible.
    for (const Ref<RecycledCellView>& view : std::vector<Ref<RecycledCellView>>(visible)) {
        if (view) Recycle(view.Get());
    }
    visible.clear();
    const int count = std::max(0, rows->GetNumberOfCells(*this));
    sizes.assign(static_cast<std::size_t>(count), 0);
    offsets.assign(static_cast<std::size_t>(count), 0);
    float y = paddingTop;
    for (int i = 0; i < count; ++i) {
        sizes[static_cast<std::size_t>(i)] = std::max(0.0f, rows->GetCellViewSize(*this, i));
        // With paddingTop 5, rows of 50 and spacing 10 the offsets are 5, 65 and 125.
        offsets[static_cast<std::size_t>(i)] = y;
        y += sizes[static_cast<std::size_t>(i)] + spacing;
    }
    LayOutContent();
    // Must be set before SetScrollPosition, whose RefreshVisible does nothing on an uninitialized
    // list. The layout must come earlier too, as scrollSize() reads the content's new height.
    initialized = true;
    reloadPending = false;
    SetScrollPosition(scrollPositionFactor * scrollSize());
}

void RecycledList::Place(RecycledCellView& view) const {
    RectTransform* rect = RectTransform::Of(view.gameObject());
    if (view.transform()->parent() != content()->transform()) view.transform()->SetParent(content()->transform(), false);
    // The caller must have set dataIndex to a row within sizes, and the content must exist.
    const auto index = static_cast<std::size_t>(view.dataIndex);
    HangFromTop(*rect, offsets[index], sizes[index]);
}

void RecycledList::Recycle(RecycledCellView* view) {
    std::erase_if(visible, [view](const Ref<RecycledCellView>& each) { return !each || each.Get() == view; });
    view->active = false;
    view->gameObject()->SetActive(false);
    // The view is hidden and back in the pool before listeners hear of it, and still carries the
    // index of the row it showed.
    pool.emplace_back(view);
    cellViewVisibilityChanged.Invoke(view);
}

void RecycledList::RefreshVisible() {
    RecycledListDataSource* rows = dataSource();
    if (!initialized || rows == nullptr || content() == nullptr) return;
    std::erase_if(visible, [](const Ref<RecycledCellView>& each) { return !each; });
    const float top = scrollPosition();
    const float bottom = top + ViewportHeight();
    int first = 0;
    // A row whose bottom just touches the top edge is out of sight. With rows of 50 at 0, 60 and
    // 120, position 50 and a viewport of 100, row 0 is skipped and rows 1 and 2 are shown.
    while (first < numberOfCells() && offsets[static_cast<std::size_t>(first)] + sizes[static_cast<std::size_t>(first)] <= top) {
        ++first;
    }
    // Starting one before first leaves an empty range when no row is in sight.
    int last = first - 1;
    while (last + 1 < numberOfCells() && offsets[static_cast<std::size_t>(last + 1)] < bottom) ++last;

    // Recycling comes before new rows are requested, so the views freed here can serve them in the
    // same pass.
    for (const Ref<RecycledCellView>& view : std::vector<Ref<RecycledCellView>>(visible)) {
        if (view->dataIndex < first || view->dataIndex > last) Recycle(view.Get());
    }
    bool added = false;
    for (int i = first; i <= last; ++i) {
        if (GetCellViewAtDataIndex(i) != nullptr) continue;
        RecycledCellView* view = rows->GetCellView(*this, i, i);
        // A row the source gives no view for stays blank and is asked for again at the next
        // refresh.
        if (view == nullptr) continue;
        // Set before Place, which finds the row's offset and height by it.
        view->dataIndex = i;
        view->cellIndex = i;
        Place(*view);
        view->active = true;
        view->gameObject()->SetActive(true);
        visible.emplace_back(view);
        added = true;
        cellViewVisibilityChanged.Invoke(view);
    }
    // Removals keep the order, but new views are appended: scrolling up can leave rows 4, 5, 3,
    // which need sorting.
    if (added) {
        std::sort(visible.begin(), visible.end(),
                  [](const Ref<RecycledCellView>& a, const Ref<RecycledCellView>& b) { return a->dataIndex < b->dataIndex; });
        // Index 0 belongs to the spacer, which LayOutContent puts first.
        int sibling = 1;
        for (const Ref<RecycledCellView>& view : visible) view->transform()->SetSiblingIndex(sibling++);
    }
    if (RectTransform* space = leadingSpacer.Get()) {
        // The first visible row's offset already includes the top padding and the spacing above
        // that row.
        space->SetSizeDelta({0, first <= last ? offsets[static_cast<std::size_t>(first)] : 0});
    }
}

RecycledCellView* RecycledList::GetCellView(RecycledCellView* cellTemplate) {
    if (cellTemplate == nullptr || content() == nullptr) return nullptr;
    const std::string identifier = cellTemplate->cellIdentifier.empty() ? cellTemplate->gameObject()->name() : cellTemplate->cellIdentifier;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        // A pooled view comes back inactive and with its old contents, so the source has to fill
        // it again.
        if (*it && (*it)->cellIdentifier == identifier) {
            RecycledCellView* reused = it->Get();
            pool.erase(it);
            return reused;
        }
    }
    RecycledCellView* made = Instantiate(cellTemplate, content()->transform());
    // The pool is searched by this field alone, so a copy of a template without an identifier
    // needs the name stamped on it to be found again.
    if (made != nullptr) made->cellIdentifier = identifier;
    return made;
}

RecycledCellView* RecycledList::GetCellViewAtDataIndex(int dataIndex) const {
    for (const Ref<RecycledCellView>& view : visible) {
        if (view && view->dataIndex == dataIndex) return view.Get();
    }
    return nullptr;
}

std::vector<RecycledCellView*> RecycledList::ActiveCellViews() const {
    std::vector<RecycledCellView*> views;
    for (const Ref<RecycledCellView>& view : visible) {
        if (view) views.push_back(view.Get());
    }
    return views;
}

float RecycledList::GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
    if (numberOfCells() == 0) return 0;
    const auto index = static_cast<std::size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1));
    float position = offsets[index];
    if (useSpacing) position -= index == 0 ? paddingTop : spacing;
    // For a row of 50 at 125 with spacing 10, a viewport of 200 and both offsets 0.5, this gives
    // 125 - 10 + 25 - 100 = 40.
    position += cellOffset * sizes[index] - scrollerOffset * ViewportHeight();
    return std::clamp(position, 0.0f, scrollSize());
}

std::shared_ptr<Tween> RecycledList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                                     Ease ease, float tweenTime, std::function<void()> jumpComplete) {
    if (jump) jump->Kill();
    jump.reset();
    const float target = GetScrollPositionForDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing);
    if (tweenTime <= 0) {
        SetScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return nullptr;
    }
    // Each step goes through SetScrollPosition, so views are refreshed along the way and a glide
    // cannot compete with the tween.
    jump = Tweens::To<float>([this] { return scrollPosition(); }, [this](float position) { SetScrollPosition(position); }, target,
                             tweenTime);
    jump->SetTarget(this, "scrollPosition").SetEase(ease).SetUpdate(true).OnComplete(std::move(jumpComplete));
    return jump;
}

bool RecycledList::isTweening() const { return jump && jump->IsActive(); }

void RecycledList::LateUpdate() {
    if (reloadPending && dataSource() != nullptr) ReloadData(0);
    ScrollRect* scroll = scrollRect();
    if (scroll != nullptr && !listenedScroll) {
        listenedScroll = scroll;
        valueListener = scroll->onValueChanged.Subscribe([this](Vector2) { RefreshVisible(); });
    }
    // Also catches changes that come without a scroll event, such as a resized viewport.
    RefreshVisible();
    const bool moving = isTweening() || (scroll != nullptr && (scroll->isDragging() || scroll->velocity() != Vector2::zero()));
    // Listeners hear only the change between moving and still, not every frame.
    if (moving != scrolling) {
        scrolling = moving;
        scrollingChanged.Invoke(moving);
    }
}

}  // namespace Engine
