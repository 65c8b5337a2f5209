/*
 * Places an object's children in a row or column and, with a ContentSizeFitter, first sizes the
 * object to fit them. Measuring and placing share LaidOutChildren and SizeOf, so both work with
 * the same children and sizes. Rebuild writes straight to the RectTransforms.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> children;
    for (Transform* child : parent.GetChildren()) {
        GameObject* object = child->gameObject();
        // Only the child's own flag counts, so a group under an inactive parent can still be
        // measured.
        if (!object->activeSelf()) continue;
        const auto* element = object->GetComponent<LayoutElement>();
        if (element != nullptr && element->enabled() && element->ignoreLayout) continue;
        if (auto* rect = object->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

Vector2 SizeOf(const RectTransform& rect) {
    Vector2 size = rect.size();
    if (const auto* element = rect.gameObject()->GetComponent<LayoutElement>(); element != nullptr && element->enabled()) {
        // Zero is a real preferred size; only a negative one falls back to the rectangle.
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

}  // namespace

Vector2 LayoutGroup::preferredSize() const {
    const bool vertical = axis == Axis::VERTICAL;
    float along = 0, across = 0;
    const std::vector<RectTransform*> children = LaidOutChildren(*transform());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = SizeOf(*children[i]);
        // Spacing goes between children only. Heights of 40 and 20 with spacing 5 add up to 65,
        // and padding of 10 at each end makes 85. Without children just the padding remains.
        along += (vertical ? size.y : size.x) + (i > 0 ? spacing : 0);
        across = std::max(across, vertical ? size.x : size.y);
    }
    const float alongPadding = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    const float acrossPadding = vertical ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical ? Vector2(across + acrossPadding, along + alongPadding) : Vector2(along + alongPadding, across + acrossPadding);
}

void LayoutGroup::Rebuild() {
    RectTransform* own = RectTransform::Of(gameObject());
    // The fitter runs before the area is read below, because the children are placed within the
    // new size.
    if (const auto* fitter = GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled()) {
        const Vector2 wanted = preferredSize();
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PREFERRED_SIZE) {
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, wanted.x);
        }
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PREFERRED_SIZE) {
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, wanted.y);
        }
    }
    const bool vertical = axis == Axis::VERTICAL;
    const Vector2 area = own->size();
    float cursor = vertical ? padding.top : padding.left;
    for (RectTransform* child : LaidOutChildren(*transform())) {
        // Read before the anchors change, since the size of a child stretched between its anchors
        // depends on them.
        const Vector2 size = SizeOf(*child);
        // Children hang from the top left corner; y grows upwards, so down is negative.
        child->SetAnchors({0, 1}, {0, 1});
        // With a centred pivot the positions below are those of the child's middle, hence the half
        // sizes.
        child->SetPivot({0.5f, 0.5f});
        if (vertical) {
            const float inner = area.x - padding.left - padding.right;
            child->SetSizeDelta({childControlCrossSize ? inner : size.x, size.y});
            // In an area 200 wide with padding 10 on both sides, inner is 180. A child 60 wide has
            // its middle at 40 when aligned to the start, otherwise at 100. A child that fills
            // inner is centred either way.
            const float across = !childControlCrossSize && crossAlignStart ? padding.left + size.x / 2 : padding.left + inner / 2;
            child->SetAnchoredPosition({across, -(cursor + size.y / 2)});
            // With top padding 10 and spacing 5, a child 40 high sits at y -30 and moves the
            // cursor to 55; the next, 20 high, sits at -65.
            cursor += size.y + spacing;
        } else {
            const float inner = area.y - padding.top - padding.bottom;
            child->SetSizeDelta({size.x, childControlCrossSize ? inner : size.y});
            // The same choice as for a column, but measured down from the top, so the result is
            // negated below.
            const float across = !childControlCrossSize && crossAlignStart ? padding.top + size.y / 2 : padding.top + inner / 2;
            child->SetAnchoredPosition({cursor + size.x / 2, -across});
            cursor += size.x + spacing;
        }
    }
}

}  // namespace Engine
