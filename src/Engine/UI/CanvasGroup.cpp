/*
 * Answers whether an object may be interacted with, without searching the hierarchy for groups at
 * each question. Making or destroying a group bumps a counter kept in the runtime, and a Chain
 * compares that counter and the object's ancestors with what it stored, collecting again on a
 * difference.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"

namespace Engine {

namespace {

// Counts the groups made and destroyed in a runtime; lives as long as its objects.
struct CanvasGroupCensus {
    std::uint64_t generation = 1;
};

std::uint64_t* CurrentCensus() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->GetExtension<CanvasGroupCensus>().generation : nullptr;
}

}  // namespace

CanvasGroup::CanvasGroup() : census(CurrentCensus()) {
    if (census != nullptr) ++*census;
}

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Behaviour(other),
      alpha(other.alpha),
      interactable(other.interactable),
      blocksRaycasts(other.blocksRaycasts),
      ignoreParentGroups(other.ignoreParentGroups),
      census(CurrentCensus()) {
    if (census != nullptr) ++*census;
}

CanvasGroup::~CanvasGroup() {
    if (census != nullptr) ++*census;
}

bool CanvasGroup::Chain::AllowsInteraction(const GameObject& object) {
    // The counter is tested before the stored group pointers are read, because a destroyed group
    // leaves a dangling one behind. Without a runtime there is no counter, so each question
    // collects anew.
    if (census == nullptr || generation != *census || !Holds(object)) Collect(object);
    for (const CanvasGroup* group : groups) {
        if (!group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

bool CanvasGroup::Chain::Holds(const GameObject& object) const {
    std::size_t depth = 0;
    for (const Transform* node = object.transform(); node != nullptr; node = node->parent(), ++depth) {
        if (depth >= ancestors.size() || ancestors[depth] != node) return false;
    }
    // A stored line longer than the present one also fails, as after the object moved up to a
    // nearer root.
    return depth == ancestors.size();
}

void CanvasGroup::Chain::Collect(const GameObject& object) {
    ancestors.clear();
    groups.clear();
    for (const Transform* node = object.transform(); node != nullptr; node = node->parent()) {
        ancestors.push_back(node);
        if (node->gameObject()->GetComponent<CanvasGroup>() == nullptr) continue;
        for (const CanvasGroup* group : node->gameObject()->GetComponents<CanvasGroup>()) groups.push_back(group);
    }
    census = CurrentCensus();
    generation = census != nullptr ? *census : 0;
}

}  // namespace Engine
