/*
 * Start picks one of two outcomes: a building that starts in the scene's first second hides its
 * extras and disables itself, while a later one records its raised children and sinks them by
 * height. Update then eases them back to their rest positions through Pose, hides the scaffold and
 * disables the component.
 */
#include "World/Construction/ColonyConstruction.h"

#include <algorithm>

#include "Engine/Core/CloneMap.h"
#include "Engine/Time/Time.h"
#include "Engine/World/MeshRenderer.h"

namespace Ondara {

namespace {

// The plinth and the path's tiles stay on the ground; what stands on them rises.
constexpr float GROUND_PARTS_BELOW = 0.3f;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void ColonyConstruction::OnCloned(const Engine::CloneMap& map) {
    scaffold = map.Map(scaffold);
    for (auto& puff : puffs) puff = map.Map(puff);
}

void ColonyConstruction::Start() {
    if (Engine::Time::timeSinceLevelLoad() < SCENE_SETTLE_SECONDS) {
        Show(scaffold, false);
        for (const auto& puff : puffs) Show(puff, false);
        // elapsed keeps its -1 here, so IsRaising stays false for a building that simply stands.
        SetEnabled(false);
        return;
    }
    for (Engine::Transform* child : transform()->GetChildren()) {
        if (child->gameObject()->GetComponent<Engine::MeshRenderer>() == nullptr) continue;
        if (child->localPosition().y < GROUND_PARTS_BELOW) continue;
        const auto isPuff = [child](const Engine::Ref<Engine::GameObject>& puff) { return puff.Get() == child->gameObject(); };
        // Puffs among the children are left out, so they keep their place while the parts rise.
        if (std::any_of(puffs.begin(), puffs.end(), isPuff)) continue;
        parts.push_back({child, child->localPosition()});
    }
    Show(scaffold, true);
    for (const auto& puff : puffs) Show(puff, true);
    elapsed = 0;
    Pose(0);
}

void ColonyConstruction::Update() {
    if (elapsed < 0) return;
    elapsed += Engine::Time::deltaTime();
    const float t = std::min(1.0f, elapsed / RAISE_SECONDS);
    // Eases out: at 1.2 of 2.4 seconds t is 0.5 and progress already 0.75, which with a height of
    // 4 leaves the parts 1 unit below their place.
    Pose(1 - (1 - t) * (1 - t));
    if (t >= 1) {
        Show(scaffold, false);
        SetEnabled(false);
    }
}

// Offsets are taken from the stored rest position, not the current one, so no error builds up and
// progress 1 lands exactly on it.
void ColonyConstruction::Pose(float progress) {
    for (const Rising& rising : parts) {
        if (Engine::Transform* part = rising.part.Get()) part->SetLocalPosition(rising.rest - Engine::Vector3(0, (1 - progress) * height, 0));
    }
}

}  // namespace Ondara
