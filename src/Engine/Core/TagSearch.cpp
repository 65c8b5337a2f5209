/*
 * Finds objects by tag, walking the current runtime's hierarchy depth first from its roots, so a
 * parent comes before its children and siblings keep their order. Without a runtime the result is
 * empty.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

void Collect(GameObject* object, std::string_view tag, std::vector<GameObject*>& found, bool firstOnly) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object->activeInHierarchy() || object->IsDestroyPending()) return;
    if (object->CompareTag(tag)) {
        found.push_back(object);
        if (firstOnly) return;
    }
    for (const Transform* child : object->transform()->GetChildren()) {
        Collect(child->gameObject(), tag, found, firstOnly);
        // Ends the walk at each level once a deeper call has found the first match.
        if (firstOnly && !found.empty()) return;
    }
}

std::vector<GameObject*> Search(std::string_view tag, bool firstOnly) {
    std::vector<GameObject*> found;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return found;
    for (GameObject* root : runtime->objects().RootObjects()) {
        Collect(root, tag, found, firstOnly);
        if (firstOnly && !found.empty()) break;
    }
    return found;
}

}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = Search(tag, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) { return Search(tag, false); }

}  // namespace Engine
