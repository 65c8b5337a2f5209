#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/DrawList.h"

namespace Engine {
struct Material;
class MeshRenderer;
}  // namespace Engine

namespace Ondara {

// The time tunnel: glowing rings streaming towards the camera it hangs
// under, over a dark far end. Its fall-off dims the rings with depth: high,
// only the nearest glow; 0, the whole tunnel shines.
class TunnelEffect : public Engine::Behaviour {
public:
    enum class Preset { DEFAULT, CUSTOM };

    int ringCount = 16;
    float radius = 4;
    float ringWidth = 0.55f;
    float nearDepth = 1.5f;
    float farDepth = 46;
    float speed = 14;  // units a second towards the camera
    std::vector<Engine::Color32> colors{{120, 90, 255, 255}, {60, 200, 255, 255}, {255, 110, 220, 255}};
    Engine::Color32 farColor{10, 6, 30, 255};

    float falloff() const { return falloffValue; }
    Preset preset() const { return presetValue; }
    // Switches to the custom preset and refreshes the rings' colours.
    void SetFalloff(float value);
    // How bright a ring at a depth shows, 0 .. 1.
    float Brightness(float depth) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshMaterial();
    float falloffValue = 4;
    Preset presetValue = Preset::DEFAULT;
    std::vector<Engine::Ref<Engine::Transform>> rings;
    std::vector<std::shared_ptr<Engine::Material>> ringLooks;
};

// Opens the tunnel as it first shows: the fall-off eases to 0 over 6 s.
class TunnelAnimation : public Engine::Behaviour {
public:
    static constexpr float OPEN_SECONDS = 6;
    Engine::Ref<TunnelEffect> tunnel;

protected:
    void Start() override;
};

}  // namespace Ondara
