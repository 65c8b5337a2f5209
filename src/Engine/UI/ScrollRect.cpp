/*
 * Turns drags, wheel turns and leftover speed into content positions, held to the view's edges as
 * movementType asks. CurrentBounds measures view and content in the view's own space, Offset finds
 * the correction that closes a gap at an edge, and SetContentPosition does the moving. A drag
 * needs OnBeginDrag first, since OnDrag works from the start points stored there. LateUpdate then
 * springs or glides the content by speed, or during a drag samples speed for the later glide, and
 * reports changes through onValueChanged.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Time.h"

namespace Engine {

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without overshooting on long frames. With smoothTime 0.1 and dt 1/60, x
    // is 0.333 and decay about 0.717.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// Resistance when pulled past the edge: the further, the harder.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows with the pull but stays below viewSize: 100 units past the edge of a 100 unit view
    // give 100 * (1 - 1 / 1.55), about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject()->GetComponent<RectTransform>();
}

// Gives nothing when either rectangle has no screen quad or the view's transform can't be
// inverted, so callers must check before using it.
std::optional<ScrollRect::Bounds> ScrollRect::CurrentBounds() const {
    RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) return std::nullopt;
    const std::optional<ScreenQuad> viewQuad = view->screenQuad();
    const std::optional<ScreenQuad> contentQuad = moved->screenQuad();
    if (!viewQuad || !contentQuad) return std::nullopt;
    const std::optional<Affine2D> screenToView = viewQuad->localToScreen.Inverse();
    if (!screenToView) return std::nullopt;
    const Affine2D contentToView = *screenToView * contentQuad->localToScreen;
    // Two opposite corners describe the content's box as long as it isn't rotated against the
    // view; the min and max below put them in order if an axis is mirrored.
    const Vector2 corners[2] = {contentToView.Apply(contentQuad->rectMin),
                                contentToView.Apply(contentQuad->rectMin + contentQuad->rectSize)};
    Bounds bounds{viewQuad->rectMin, viewQuad->rectMin + viewQuad->rectSize,
                  {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y)},
                  {std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)}};
    // Content smaller than the view counts as the view's size, grown about its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (Axis(bounds.viewMax, axis) - Axis(bounds.viewMin, axis)) -
                             (Axis(bounds.contentMax, axis) - Axis(bounds.contentMin, axis));
        // A view of 100 and content at 0..60 with pivot 0.25 leave an excess of 40, so the content
        // counts as -10..90. After this the content is at least as large as the view, which Offset
        // relies on.
        if (excess > 0) {
            const float pivot = Axis(moved->pivot(), axis);
            Axis(bounds.contentMin, axis) -= excess * pivot;
            Axis(bounds.contentMax, axis) += excess * (1 - pivot);
        }
    }
    return bounds;
}

// Works on a move that hasn't been made yet, so callers can correct a position before setting it.
// With the view at 0..100 and content at 0..300, a delta of 20 opens a gap at the low edge and
// yields -20.
Vector2 ScrollRect::Offset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::UNRESTRICTED) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float min = Axis(bounds.contentMin, axis) + Axis(delta, axis);
        const float max = Axis(bounds.contentMax, axis) + Axis(delta, axis);
        // One correction per axis is enough: content at least as large as the view can't leave a
        // gap at both edges.
        if (min > Axis(bounds.viewMin, axis)) {
            Axis(offset, axis) = Axis(bounds.viewMin, axis) - min;
        } else if (max < Axis(bounds.viewMax, axis)) {
            Axis(offset, axis) = Axis(bounds.viewMax, axis) - max;
        }
    }
    return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
    const std::optional<Bounds> bounds = CurrentBounds();
    if (!bounds) return 0;
    const float hidden = (Axis(bounds->contentMax, axis) - Axis(bounds->contentMin, axis)) -
                         (Axis(bounds->viewMax, axis) - Axis(bounds->viewMin, axis));
    const float shift = Axis(bounds->viewMin, axis) - Axis(bounds->contentMin, axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other by
    // the side the content has shifted to.
    if (hidden <= 0) return shift > 0 ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..250, hidden is 200 and shift is 50, which gives
    // 0.25.
    return shift / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    const std::optional<Bounds> bounds = CurrentBounds();
    RectTransform* moved = content.Get();
    if (!bounds || moved == nullptr) return;
    const float hidden = (Axis(bounds->contentMax, axis) - Axis(bounds->contentMin, axis)) -
                         (Axis(bounds->viewMax, axis) - Axis(bounds->viewMin, axis));
    // The inverse of NormalizedOn: value 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. Only the difference from the present edge is added to the anchored position, so
    // anchors and pivot need no handling here.
    const float wantedMin = Axis(bounds->viewMin, axis) - value * hidden;
    Vector2 position = moved->anchoredPosition();
    Axis(position, axis) += wantedMin - Axis(bounds->contentMin, axis);
    SetContentPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

std::optional<Vector2> ScrollRect::ViewLocal(Vector2 screenPoint) const {
    RectTransform* view = viewRect();
    if (view == nullptr) return std::nullopt;
    const std::optional<ScreenQuad> quad = view->screenQuad();
    if (!quad) return std::nullopt;
    // Pointer positions are compared in view units, so the content follows the pointer whatever
    // the scale of the canvas.
    return quad->ScreenToLocal(screenPoint);
}

// Keeps the present coordinate on an axis that is switched off, so drags, glides and the
// normalized setter can't move the content along it.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) return;
    const Vector2 current = moved->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) moved->SetAnchoredPosition(position);
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
    // The copy has received no OnBeginDrag of its own, so it must not go on with a drag under way
    // in the source.
    dragging = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { speed = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    const std::optional<Vector2> local = ViewLocal(data.position);
    // Without a local point dragging isn't set, and the OnDrag calls that follow are ignored.
    if (!local) return;
    pointerStart = *local;
    contentStart = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !content) return;
    const std::optional<Vector2> local = ViewLocal(data.position);
    if (!local) return;
    // Measured from the start of the drag rather than added up per event, so rounding and clamping
    // don't build up.
    Vector2 position = contentStart + (*local - pointerStart);
    const std::optional<Bounds> bounds = CurrentBounds();
    if (bounds) {
        // The bounds show the content where it is now, so the delta is the step from there to the
        // wanted position.
        const Vector2 offset = Offset(*bounds, position - content->anchoredPosition());
        position += offset;
        if (movementType == MovementType::ELASTIC) {
            const Vector2 viewSize = bounds->viewMax - bounds->viewMin;
            for (int axis = 0; axis < 2; ++axis) {
                // The offset has already brought the content back to the edge; this lets it out
                // again by the damped share of the pull. The offset points inward, hence the
                // subtraction.
                if (Axis(offset, axis) != 0) Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewSize, axis));
            }
        }
    }
    SetContentPosition(position);
}

// Leaves speed as sampled during the drag, so LateUpdate carries on with it as the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content || dragging || data.scrollDelta.y == 0) return;
    // A vertical list scrolls on the wheel; a horizontal one takes it sideways.
    const int axis = vertical ? 1 : (horizontal ? 0 : -1);
    const std::optional<Bounds> bounds = CurrentBounds();
    if (axis < 0 || !bounds) return;
    // Content that fits the view has nowhere to go.
    if (Axis(bounds->contentMax, axis) - Axis(bounds->contentMin, axis) <=
        Axis(bounds->viewMax, axis) - Axis(bounds->viewMin, axis)) {
        return;
    }
    // Turning up shows what lies above (or to the left): the content moves up (right) for a turn down.
    const float direction = axis == 1 ? -data.scrollDelta.y : data.scrollDelta.y;
    const float normalized = NormalizedOn(axis);
    // A negative direction raises the normalized position towards 1, a positive one lowers it
    // towards 0. The small tolerance absorbs rounding in the measured bounds.
    const bool atEnd = direction < 0 ? normalized >= 1 - 1e-4f : normalized <= 1e-4f;
    if (atEnd && movementType != MovementType::UNRESTRICTED) return;
    float& v = Axis(speed, axis);
    if (v * direction < 0) v = 0;  // a turn the other way stops the glide first
    if (inertia) {
        v += direction * wheelSpeed;
        return;
    }
    Vector2 position = content->anchoredPosition();
    // Without inertia the content jumps by about the distance a glide would cover: with the
    // default deceleration a speed of 360 travels 360 / -ln(0.135), about 180.
    Axis(position, axis) += direction * wheelSpeed / 2;
    if (movementType != MovementType::UNRESTRICTED) position += Offset(*bounds, position - content->anchoredPosition());
    SetContentPosition(position);
}

// Spring and glide run only when no drag holds the content, while the change report at the end
// runs in both cases.
void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (moved == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const std::optional<Bounds> bounds = CurrentBounds();
    if (bounds && !dragging && dt > 0) {
        const Vector2 offset = Offset(*bounds, Vector2::zero());
        Vector2 position = moved->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(speed, axis);
            if (movementType == MovementType::ELASTIC && Axis(offset, axis) != 0) {
                float& p = Axis(position, axis);
                // The target is the position with the gap closed. The spring takes over the
                // glide's speed through v, so content flung past an edge slows down and returns
                // without a jerk.
                p = SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising to the power dt makes the decay independent of frame rate: two frames of
                // half the length slow the content as much as one.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Corrects the step before it is applied, so clamped content doesn't show past its edge
        // for a frame.
        if (movementType == MovementType::CLAMPED) position += Offset(*bounds, position - moved->anchoredPosition());
        SetContentPosition(position);
    }
    const Vector2 now = moved->anchoredPosition();
    if (dragging && inertia && dt > 0 && lastPosition) {
        // Blends a sixth of the newest speed in at 60 frames a second, so one uneven frame just
        // before the release doesn't decide the glide.
        speed = Vector2::Lerp(speed, (now - *lastPosition) / dt, std::min(1.0f, dt * 10));
    }
    if (!lastPosition || *lastPosition != now) {
        // Stored before the listeners run, so a listener that moves the content causes another
        // report on the next LateUpdate. The first pass with content also reports, as there is no
        // last position yet.
        lastPosition = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace Engine
