/*
 * Creates UI objects and sets their layout and look in one call. The Make functions return a
 * rectangle, which can be the parent of further ones or be handed to AddImage or AddText to gain a
 * component.
 */
#include "Engine/UI/UIFactory.h"

#include "Engine/UI/Canvas.h"

namespace Engine::UIFactory {

RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
    // The cast gives the bare null a type, naming the Transform overload; the canvas gets no
    // parent.
    auto* rect = RectTransform::Create(name, static_cast<Transform*>(nullptr));
    rect->gameObject()->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return rect;
}

RectTransform* MakeStretched(const std::string& name, RectTransform* parent) {
    auto* rect = RectTransform::Create(name, parent);
    // With anchors on the parent's corners and no size difference, the rectangle follows the
    // parent when it is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

RectTransform* MakeBox(const std::string& name, RectTransform* parent, float x, float y, float width, float height) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
    return rect;
}

Image* AddImage(RectTransform* rect, Color color, float cornerRadius, bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = raycastTarget;
    return image;
}

UIText* AddText(RectTransform* rect, const std::string& text, float fontSize, Color color) {
    auto* label = rect->gameObject()->AddComponent<UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // A longer translation shrinks to fit its box rather than running out of it.
    label->resizeTextForBestFit = true;
    // A font size of 20 may shrink to 12.
    label->resizeTextMinSize = fontSize * MIN_FIT_SHARE;
    return label;
}

}  // namespace Engine::UIFactory
