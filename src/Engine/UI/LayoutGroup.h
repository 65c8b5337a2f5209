#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

class RectTransform;

// Stacks the active children (but those whose LayoutElement ignores layout)
// in sibling order, top down or left to right, from the padding and spacing
// apart, keeping each one's size along the stacking axis. Across it a child is
// stretched between the paddings, or centred with its own size. It lays out
// in every late update while enabled, so switching it off freezes the layout.
class LayoutGroup : public Behaviour {
public:
    enum class Axis { VERTICAL, HORIZONTAL };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Axis axis = Axis::VERTICAL;
    Padding padding;
    float spacing = 0;
    bool childControlCrossSize = true;
    // Across the axis a child that keeps its size sits against the start padding instead of centred.
    bool crossAlignStart = false;

    // Places the children now (after fitting this object, see ContentSizeFitter).
    void Rebuild();
    // Padding plus what the children take, along and across the axis.
    Vector2 preferredSize() const;

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace Engine
