/*
 * Poses the astronaut's first child every frame: the limbs swing in a sine while the walker moves,
 * the whole figure hops while the animator's isJumping is set, and parts get the material their
 * PartMaterial names. LateUpdate first checks the held part list against the current children and
 * rebuilds it on any difference, since the list holds bare pointers.
 */
#include "World/Walkers/AstronautFigure.h"

#include <cmath>

#include "Engine/Render/PartMaterial.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Animator.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace Ondara {

bool AstronautFigure::HoldsPartsOf(const Engine::Transform& figure) const {
    const auto& children = figure.GetChildren();
    if (children.size() != parts.size()) return false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] != parts[i].transform) return false;
    }
    return true;
}

void AstronautFigure::HoldParts(const Engine::Transform& figure) {
    parts.clear();
    for (Engine::Transform* part : figure.GetChildren()) {
        const std::string& name = part->gameObject()->name();
        // leg1 swings with arm2 and leg2 with arm1, so opposite limbs move together as in a
        // natural walk.
        const int swing = name == "leg1" || name == "arm2" ? 1 : name == "leg2" || name == "arm1" ? -1 : 0;
        parts.push_back({part, swing});
    }
}

void AstronautFigure::LateUpdate() {
    Engine::Transform* figure = transform()->GetChild(0);
    if (figure == nullptr) return;
    if (!HoldsPartsOf(*figure)) HoldParts(*figure);
    const auto* walker = GetComponent<AnimalRunningAI>();
    const auto* animator = GetComponent<Engine::Animator>();
    const bool walking = walker == nullptr || walker->move;
    const bool jumping = animator != nullptr && animator->GetBool("isJumping");
    clock += Engine::Time::deltaTime();
    // At 9 radians per second a full swing takes about 0.7 s; standing still puts the limbs back
    // to 0 at once.
    const float swing = walking ? std::sin(clock * strideSpeed) * strideDegrees : 0;
    // One turn each way for all the limbs.
    const Engine::Quaternion along = Engine::Quaternion::Euler({swing, 0, 0});
    const Engine::Quaternion against = Engine::Quaternion::Euler({-swing, 0, 0});
    for (const Part& part : parts) {
        Engine::GameObject* object = part.transform->gameObject();
        if (looks != nullptr) {
            const auto* named = object->GetComponent<Engine::PartMaterial>();
            auto* renderer = object->GetComponent<Engine::MeshRenderer>();
            // A look is searched for only when the names differ; an unknown name leaves the
            // current material in place.
            if (named != nullptr && renderer != nullptr && (!renderer->material || renderer->material->name != named->material)) {
                if (const auto found = looks->find(named->material); found != looks->end()) renderer->material = found->second;
            }
        }
        if (part.swing > 0) part.transform->SetLocalRotation(along);
        if (part.swing < 0) part.transform->SetLocalRotation(against);
    }
    // The absolute sine comes down to 0 about every 0.52 s (pi / 6) and peaks at 5.
    const float hop = jumping ? std::abs(std::sin(clock * 6)) * 5 : 0;
    figure->SetLocalPosition({0, hop, 0});
}

}  // namespace Ondara
