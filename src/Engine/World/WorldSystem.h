#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine {

class Camera;
class Collider;
class DirectionalLight;
class MeshRenderer;
class ParticleEmitter;
class Runtime;

// The runtime's 3D world: the enabled cameras, lights, renderers, emitters
// and colliders, and the drawing of what the main camera sees as one list of
// flat-shaded triangles, farthest first (painter's order by queue, then
// depth), before the UI.
class WorldSystem {
public:
    static constexpr int DRAW_HOOK_ORDER = 0;  // before the UI's

    // The runtime's world; the first call has the runtime draw it every frame
    // while drawing is on.
    static WorldSystem& Of(Runtime& runtime);

    // Off by default: a headless run has no one to show the world to, and
    // building its triangles is the costliest part of a frame. Whoever puts
    // frames on a screen or in a picture switches it on.
    void SetDrawing(bool value) { drawing = value; }
    bool isDrawing() const { return drawing; }

    void Register(MeshRenderer* renderer) { renderers.push_back(renderer); }
    void Unregister(MeshRenderer* renderer) { Remove(renderers, renderer); }
    void Register(Camera* camera) { cameras.push_back(camera); }
    void Unregister(Camera* camera) { Remove(cameras, camera); }
    void Register(DirectionalLight* light) { lights.push_back(light); }
    void Unregister(DirectionalLight* light) { Remove(lights, light); }
    void Register(ParticleEmitter* emitter) { emitters.push_back(emitter); }
    void Unregister(ParticleEmitter* emitter) { Remove(emitters, emitter); }
    void Register(Collider* collider) { colliderList.push_back(collider); }
    void Unregister(Collider* collider) { Remove(colliderList, collider); }

    Camera* MainCamera() const;
    const std::vector<Collider*>& colliders() const { return colliderList; }

    // Appends what the main camera sees (nothing without a camera).
    void Draw(DrawList& list) const;
    // Appends what the given camera sees: its background, then the world.
    void DrawView(const Camera& camera, DrawList& list) const;

    // One face of a drawn view, on screen.
    struct DrawnFace {
        int queue;
        float depth;
        std::array<ScreenPoint, 3> points;
        Color32 color;
    };

    // Triangles in the last drawn view, after culling and clipping.
    std::size_t lastTriangleCount() const { return drawnTriangles; }

private:
    template <typename T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<MeshRenderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<DirectionalLight*> lights;
    std::vector<ParticleEmitter*> emitters;
    std::vector<Collider*> colliderList;
    mutable std::size_t drawnTriangles = 0;
    // Kept between frames so drawing allocates nothing once warmed up.
    mutable std::vector<DrawnFace> faceBuffer;
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> sortKeys;
    bool installed = false;
    bool drawing = false;
};

}  // namespace Engine
