/*
 * Turns pointer positions and assigned numbers into a value held in range, and shows it by moving
 * the anchors of the fill and handle. A press or drag runs through SetFromPointer,
 * SetNormalizedValue and SetValue to Set, which limits the value, redraws and then notifies.
 * Direction is applied both when reading the pointer and when placing the parts, so the two must
 * agree.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetMaxValue(float value) {
    high = value;
    Set(current, true);
    // Set returns early when the value stays the same, yet its share of the range has moved: 5 of
    // 10 is 0.5, 5 of 20 is 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (high == low) return 0;
    return std::clamp((current - low) / (high - low), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(low + (high - low) * value); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its bounds in order, and the maximum can be set below the minimum.
    float next = std::clamp(value, std::min(low, high), std::max(low, high));
    if (whole) next = std::round(next);
    if (next == current) return;
    current = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals() {
    // From right to left at a share of 0.25, shown is 0.75: the fill spans 0.75 to 1 and the
    // handle sits at 0.75. Anchors on the other axis keep their values.
    const float shown = Reversed() ? 1 - normalizedValue() : normalizedValue();
    const int axis = Vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        (axis == 0 ? min.x : min.y) = Reversed() ? shown : 0;
        (axis == 0 ? max.x : max.y) = Reversed() ? 1 : shown;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        (axis == 0 ? min.x : min.y) = shown;
        (axis == 0 ? max.x : max.y) = shown;
        handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The track is the fill's parent (or the handle's), else the slider itself.
    const RectTransform* track = nullptr;
    for (const RectTransform* part : {fillRect.Get(), handleRect.Get()}) {
        if (track == nullptr && part != nullptr && part->transform()->parent() != nullptr) {
            track = part->transform()->parent()->gameObject()->GetComponent<RectTransform>();
        }
    }
    if (track == nullptr) track = GetComponent<RectTransform>();
    if (track == nullptr) return;
    const std::optional<ScreenQuad> quad = track->screenQuad();
    if (!quad) return;
    // Local units take the track's rotation and scale out of the sum.
    const std::optional<Vector2> local = quad->ScreenToLocal(screenPoint);
    if (!local) return;
    const float length = Vertical() ? quad->rectSize.y : quad->rectSize.x;
    if (length <= 0) return;
    float t = Vertical() ? (local->y - quad->rectMin.y) / length : (local->x - quad->rectMin.x) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    // On a vertical track from -100 to 100, a local y of 50 gives t = 0.75, which TOP_TO_BOTTOM
    // turns into 0.25.
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Engine
