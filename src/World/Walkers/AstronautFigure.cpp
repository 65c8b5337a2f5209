#include "World/Walkers/AstronautFigure.h"

#include <cmath>

#include "Engine/Render/PartMaterial.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Animator.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace Ondara {

void AstronautFigure::LateUpdate() {
    Engine::Transform* figure = transform()->GetChild(0);
    if (figure == nullptr) return;
    const auto* walker = GetComponent<AnimalRunningAI>();
    const auto* animator = GetComponent<Engine::Animator>();
    const bool walking = walker == nullptr || walker->move;
    const bool jumping = animator != nullptr && animator->GetBool("isJumping");
    clock += Engine::Time::deltaTime();
    const float swing = walking ? std::sin(clock * strideSpeed) * strideDegrees : 0;
    for (Engine::Transform* part : figure->GetChildren()) {
        Engine::GameObject* object = part->gameObject();
        if (looks != nullptr) {
            const auto* named = object->GetComponent<Engine::PartMaterial>();
            auto* renderer = object->GetComponent<Engine::MeshRenderer>();
            if (named != nullptr && renderer != nullptr && (!renderer->material || renderer->material->name != named->material)) {
                if (const auto found = looks->find(named->material); found != looks->end()) renderer->material = found->second;
            }
        }
        const std::string& name = object->name();
        if (name == "leg1" || name == "arm2") part->SetLocalEulerAngles({swing, 0, 0});
        if (name == "leg2" || name == "arm1") part->SetLocalEulerAngles({-swing, 0, 0});
    }
    const float hop = jumping ? std::abs(std::sin(clock * 6)) * 5 : 0;
    figure->SetLocalPosition({0, hop, 0});
}

}  // namespace Ondara
