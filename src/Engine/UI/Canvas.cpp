/*
 * Maps a UI tree onto the screen. The outermost canvas, found by walking up the parents, sets the
 * space for the whole tree: LocalToScreen gathers the local transforms below it, then applies its
 * CanvasToScreen. Awake, OnEnable and a change of scale refit that root's rectangle to the screen
 * size kept by UISystem.
 */
#include "Engine/UI/Canvas.h"

#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* node = transform()->parent(); node != nullptr; node = node->parent()) {
        if (node->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const { return RootCanvasOf(*transform()); }

Canvas* Canvas::RootCanvasOf(const Transform& transform) {
    Canvas* root = nullptr;
    for (const Transform* node = &transform; node != nullptr; node = node->parent()) {
        if (auto* canvas = node->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::optional<Affine2D> Canvas::LocalToScreen(const Transform& transform) {
    Canvas* root = RootCanvasOf(transform);
    if (root == nullptr) return std::nullopt;
    Affine2D toCanvas;
    // Each parent multiplies from the left, so a node's own transform acts first. The walk stops
    // short of the root, whose own transform is left out.
    for (const Transform* node = &transform; node != root->transform(); node = node->parent()) {
        toCanvas = Affine2D::OfLocal(*node) * toCanvas;
    }
    return root->CanvasToScreen() * toCanvas;
}

void Canvas::FitToScreen(Vector2 screenSize) {
    if (!isRootCanvas()) return;
    RectTransform* rect = RectTransform::Of(gameObject());
    // A screen of 1920 x 1080 at scale 2 gives a rectangle of 960 x 540.
    const Vector2 size = screenSize / scale;
    if (rect->sizeDelta() == size && rect->anchorMin() == Vector2(0.5f, 0.5f) && rect->anchorMax() == Vector2(0.5f, 0.5f)) {
        return;
    }
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

void Canvas::SetScaleFactor(float value) {
    // The scale is a divisor in FitToScreen, so zero and negative values fall back to 1.
    scale = value > 0 ? value : 1;
    if (Runtime* runtime = Runtime::Current()) FitToScreen(UISystem::Of(*runtime).screenSize());
}

Affine2D Canvas::CanvasToScreen() const {
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    const RectTransform::Rect area = rect != nullptr ? rect->rect() : RectTransform::Rect{};
    // Flips y and moves the top left corner to the origin. At scale 2, an area of 960 x 540
    // starting at (-480, -270) sends (-480, 270) to (0, 0).
    return {scale, 0, 0, -scale, -area.x * scale, (area.y + area.height) * scale};
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    FitToScreen(UISystem::Of(Runtime::Require()).screenSize());
}

void Canvas::OnEnable() {
    Runtime& runtime = Runtime::Require();
    UISystem& ui = UISystem::Of(runtime);
    ui.Register(this);
    FitToScreen(ui.screenSize());
    EventSystem::Of(runtime);
}

void Canvas::OnDisable() {
    if (Runtime* runtime = Runtime::Current()) UISystem::Of(*runtime).Unregister(this);
}

}  // namespace Engine
