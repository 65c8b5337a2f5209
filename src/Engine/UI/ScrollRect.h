#pragma once

#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Moves its content (a child of the viewport) with drags, glides on after a
// release and, when elastic, springs back inside the viewport. Runs on
// unscaled time, so it works while the game is paused by the time scale.
// Positions are normalized as usual: vertical 1 is the top of the content, 0 its bottom.
// A mouse wheel notch sets the content gliding, as a short fling would.
class ScrollRect : public Behaviour, public DragHandler, public ScrollHandler {
public:
    enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;  // seconds the spring takes
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second
    // The glide speed one wheel notch adds (content units a second); with the
    // default deceleration a notch travels about half of it.
    float wheelSpeed = 360;
    ControlEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return speed; }
    void SetVelocity(Vector2 value) { speed = value; }
    void StopMovement() { speed = Vector2::zero(); }
    bool isDragging() const { return dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    // Values outside [0, 1] place the content past its ends.
    void SetVerticalNormalizedPosition(float value);

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    // Both rectangles in the viewport's space; none when not under a canvas.
    std::optional<Bounds> CurrentBounds() const;
    // How far the content, moved by delta, must move back to fill the viewport.
    Vector2 Offset(const Bounds& bounds, Vector2 delta) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    std::optional<Vector2> ViewLocal(Vector2 screenPoint) const;
    void SetContentPosition(Vector2 position);

    Vector2 speed;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    std::optional<Vector2> lastPosition;
};

}  // namespace Engine
