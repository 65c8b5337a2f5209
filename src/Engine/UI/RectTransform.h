#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

// The rectangle of a UI object, with the anchor conventions of the usual game
// engines: y up, anchors and pivot as fractions of the parent's rectangle
// ((0, 0) its bottom left), sizeDelta what the rectangle adds to the anchors'
// span. The object's Transform keeps the pivot's place (localPosition, relative
// to the parent's pivot); anchoredPosition is read and written through it.
// Changing anchors, pivot or size keeps the anchoredPosition of this rectangle
// and of every rectangle below it, as the editor of such an engine does.
class RectTransform : public Behaviour {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        Vector2 min() const { return {x, y}; }
        Vector2 max() const { return {x + width, y + height}; }
        Vector2 size() const { return {width, height}; }
        Vector2 center() const { return {x + width / 2, y + height / 2}; }
        bool operator==(const Rect&) const = default;
    };
    enum class Axis { HORIZONTAL, VERTICAL };

    // A new active UI object under parent (which may be null), at its anchors.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent) {
        return Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
    }
    static RectTransform* Create(std::string name, std::nullptr_t) {
        return Create(std::move(name), static_cast<Transform*>(nullptr));
    }
    // The object's rectangle, added when it has none.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return minAnchor; }
    Vector2 anchorMax() const { return maxAnchor; }
    Vector2 pivot() const { return pivotPoint; }
    Vector2 sizeDelta() const { return delta; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // The size along one axis, keeping the anchors (sizeDelta absorbs the rest).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    // Corners relative to the anchors: lower left and upper right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In the object's own space: the pivot is the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    // Where it is drawn; none when it is not under a canvas.
    std::optional<ScreenQuad> screenQuad() const;
    // The screen box around it (empty when not under a canvas).
    ScreenRect screenRect() const;

private:
    // The parent's rectangle in the parent's space (zero at the origin without one).
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    template <typename Change>
    void Reshape(Change change);

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 delta{100, 100};
};

}  // namespace Engine
