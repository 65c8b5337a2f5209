#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

class Transform;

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

    CanvasGroup();
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    // The groups at and above an object, kept between frames: found again
    // only when a group is made or destroyed in the runtime or the object's
    // line of ancestors changes. The groups' fields and enabled flags are
    // read as they are at each question.
    class Chain {
    public:
        // Whether the enabled groups at and above the object allow interaction.
        bool AllowsInteraction(const GameObject& object);

    private:
        bool Holds(const GameObject& object) const;
        void Collect(const GameObject& object);

        std::vector<const Transform*> ancestors;  // the object first
        std::vector<const CanvasGroup*> groups;   // nearest first, each object's in component order
        const std::uint64_t* census = nullptr;  // null: not collected yet (or no runtime)
        std::uint64_t generation = 0;
    };

private:
    std::uint64_t* census = nullptr;  // the runtime's count of groups made and destroyed
};

}  // namespace Engine
