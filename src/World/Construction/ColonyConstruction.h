#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// A colony building's construction on its slot: bought during play, the
// building rises out of the ground inside a scaffold while building smoke
// swells round it; laid out when the scene starts, it simply stands.
class ColonyConstruction : public Engine::Behaviour {
public:
    static constexpr float RAISE_SECONDS = 2.4f;
    // Buildings placed before this much of the scene has run are restored ones.
    static constexpr float SCENE_SETTLE_SECONDS = 1;

    float height = 4;  // how deep the building starts below its place
    Engine::Ref<Engine::GameObject> scaffold;
    std::vector<Engine::Ref<Engine::GameObject>> puffs;

    bool IsRaising() const { return elapsed >= 0 && elapsed < RAISE_SECONDS; }

protected:
    void Start() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    struct Rising {
        Engine::Ref<Engine::Transform> part;
        Engine::Vector3 rest;
    };
    void Pose(float progress);

    std::vector<Rising> parts;
    float elapsed = -1;
};

}  // namespace Ondara
