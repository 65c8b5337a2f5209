#pragma once

#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class RectTransform;

// The root of a UI tree drawn over the screen. A root canvas covers the whole
// screen: its rectangle is the screen size divided by scaleFactor (logical
// pixels per canvas unit), centred on its pivot. Canvases draw by sortingOrder
// (higher on top, equal orders by creation), each tree in hierarchy order. A
// canvas inside another draws with it, unless overrideSorting gives it a
// sorting order of its own.
class Canvas : public Behaviour {
public:
    // Both are drawn the same way, over the world.
    enum class RenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA };

    RenderMode renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // Root canvases: logical pixels per canvas unit; refits the rectangle.
    float scaleFactor() const { return scale; }
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    // The outermost canvas above (or at) this one, whose space the tree is laid out in.
    Canvas* rootCanvas() const;
    // Whether it draws in its own sorting slot (a root, or an overriding nested canvas).
    bool IsSortingRoot() const { return isRootCanvas() || overrideSorting; }

    // Layout is computed when read, so there is nothing to bring up to date;
    // kept for code written against engines that defer it.
    static void ForceUpdateCanvases() {}

    // The root canvas above a transform (null when none).
    static Canvas* RootCanvasOf(const Transform& transform);
    // From the transform's local units to logical screen pixels; none when it
    // is not under a canvas.
    static std::optional<Affine2D> LocalToScreen(const Transform& transform);

    // Root canvases: sizes the rectangle to the screen (logical pixels).
    void FitToScreen(Vector2 screenSize);
    // Canvas units (its own space, y up) to logical screen pixels (y down).
    Affine2D CanvasToScreen() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale = 1;
};

}  // namespace Engine
