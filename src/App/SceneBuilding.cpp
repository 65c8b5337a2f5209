/*
 * Each rectangle helper creates a named object and returns its RectTransform; AddImage and AddText
 * then put a graphic on a rectangle that already exists, so the rectangle comes first.
 */
#include "App/SceneBuilding.h"

#include "Engine/UI/Canvas.h"

namespace Ondara::App {

Engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
    // The null parent makes the canvas a root object; the cast gives the null its pointer type.
    auto* rect = Engine::RectTransform::Create(name, static_cast<Engine::Transform*>(nullptr));
    auto* canvas = rect->gameObject()->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return rect;
}

Engine::RectTransform* MakeStretched(const std::string& name, Engine::RectTransform* parent) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    // Anchors on the parent's opposite corners with a zero size delta keep the rectangle as large
    // as its parent, even after the parent resizes.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

Engine::RectTransform* MakeBox(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                               float height) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    // The anchors stay as Create leaves them, and the position is measured from there.
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
    return rect;
}

Engine::Image* AddImage(Engine::RectTransform* rect, Engine::Color color, float cornerRadius) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Engine::Text* AddText(Engine::RectTransform* rect, const std::string& text, float fontSize, Engine::Color color) {
    auto* label = rect->gameObject()->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

}  // namespace Ondara::App
