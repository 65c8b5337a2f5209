#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Fades a UI subtree and switches its interaction: alpha multiplies into every
// graphic below; interactable false makes the selectables below refuse input;
// blocksRaycasts false lets taps pass through the subtree. Groups above count
// too, unless ignoreParentGroups.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the enabled groups at and above the object allow interaction.
    static bool GroupsAllowInteraction(const GameObject& object);
};

}  // namespace Engine
