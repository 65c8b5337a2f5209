#include "Engine/UI/CanvasGroup.h"

namespace Engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* node = object.transform(); node != nullptr; node = node->parent()) {
        for (CanvasGroup* group : node->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Engine
