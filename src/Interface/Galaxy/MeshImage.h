#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/Graphic.h"
#include "Engine/World/Mesh.h"

namespace Engine {
class DirectionalLight;
class Transform;
}  // namespace Engine

namespace Ondara {

// A low-poly model drawn inside the UI, in the rectangle's place and order:
// one mesh unit is the rectangle's height, the model turned by the rotation
// of `orientation` (a plain object, so the turn never bends the rectangle),
// seen from the front without perspective and flat-shaded face by face.
// Drawn with the UI, it scrolls, clips and layers with the list it lies in.
class MeshImage : public Engine::Graphic {
public:
    std::shared_ptr<const Engine::Mesh> mesh;
    Engine::Ref<Engine::Transform> orientation;
    // Lit by this light while it is on, else from the upper left.
    Engine::Ref<Engine::DirectionalLight> light;
    Engine::Vector3 towardsLight{-0.55f, 0.55f, -0.63f};  // x right, y up, z away from the viewer
    float ambient = 0.32f;

    MeshImage() { raycastTarget = false; }

    // The light's direction in the canvas's space (towards the light).
    Engine::Vector3 LightDirection() const;
    void AppendDrawCommands(const Engine::ScreenQuad& quad, float groupAlpha, Engine::DrawList& list) const override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
