#pragma once

#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A value between minValue and maxValue shown by a fill rectangle (anchored
// from the start of its parent to the value) and a handle; pressing or
// dragging on it sets the value while interactable.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LEFT_TO_RIGHT;
    ControlEvent<float> onValueChanged;

    float minValue() const { return low; }
    float maxValue() const { return high; }
    bool wholeNumbers() const { return whole; }
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    bool Vertical() const { return direction == Direction::BOTTOM_TO_TOP || direction == Direction::TOP_TO_BOTTOM; }
    bool Reversed() const { return direction == Direction::RIGHT_TO_LEFT || direction == Direction::TOP_TO_BOTTOM; }

    float low = 0;
    float high = 1;
    bool whole = false;
    float current = 0;
};

}  // namespace Engine
