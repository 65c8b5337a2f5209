#include "Engine/World/WorldSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "Engine/Core/Runtime.h"
#include "Engine/World/Camera.h"
#include "Engine/World/DirectionalLight.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/ParticleEmitter.h"

namespace Engine {

namespace {

using Face = WorldSystem::DrawnFace;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
}

Color32 Lerp(Color32 a, Color32 b, float t) {
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t), a.a};
}

// A rotation with a scale, as three columns, for moving many points at once.
struct Linear {
    Vector3 x, y, z;
    Vector3 operator*(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
};

// Collects the faces the camera sees, all in camera space (the camera at the
// origin looking along +z), so each corner costs one small matrix product.
class FaceCollector {
public:
    FaceCollector(const Camera& camera, const DirectionalLight* light, std::vector<Face>& faces)
        : camera(camera), view(camera.view()), faces(faces) {
        faces.clear();
        if (light != nullptr) {
            towardsLight = view.inverse * -(light->transform()->rotation() * Vector3::forward()).normalized();
            lightColor = light->color;
            ambient = light->ambient;
            intensity = light->intensity;
        }
    }

    void AddMesh(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.mesh;
        const Material* material = renderer.material.get();
        const Color32 base = material != nullptr ? material->CurrentColor() : Color32{};
        const bool unlit = material != nullptr && material->unlit;
        const Transform* place = renderer.transform();
        const Quaternion turn = view.inverse * place->rotation();
        const Vector3 scale = place->lossyScale();
        const Linear toCamera{turn * Vector3(scale.x, 0, 0), turn * Vector3(0, scale.y, 0), turn * Vector3(0, 0, scale.z)};
        const Vector3 offset = view.ToCamera(place->position());
        corners.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) corners[i] = toCamera * mesh.vertices[i] + offset;
        // A mirroring scale turns the faces inside out.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        for (std::size_t f = 0; f < mesh.triangles.size(); ++f) {
            const auto& t = mesh.triangles[f];
            const Vector3 a = corners[t[0]], b = corners[t[1]], c = corners[t[2]];
            if (a.z <= view.nearClip && b.z <= view.nearClip && c.z <= view.nearClip) continue;
            Vector3 normal = Vector3::Cross(b - a, c - a);
            if (mirrored) normal = -normal;
            const Vector3 centre = (a + b + c) / 3;
            const float facing = view.orthographic ? normal.z : Vector3::Dot(normal, centre);
            if (facing >= 0) {
                if (!renderer.doubleSided) continue;
                normal = -normal;
            }
            Color32 color = f < mesh.faceColors.size() ? mesh.faceColors[f] : base;
            if (!unlit) color = Shade(color, normal.normalized());
            if (camera.fog) color = Fog(color, centre.magnitude());
            AddTriangle({a, b, c}, color, renderer.renderQueue, renderer.depthOffset);
        }
    }

    void AddParticles(const ParticleEmitter& emitter) {
        constexpr int SIDES = 6;
        for (const ParticleEmitter::Particle& p : emitter.particles()) {
            const float alpha = emitter.AlphaOf(p);
            if (alpha <= 0.003f) continue;
            const Vector3 c = view.ToCamera(emitter.WorldPosition(p));
            if (c.z <= view.nearClip) continue;
            const ScreenPoint centre = view.ToScreen(c);
            const float radius = emitter.SizeOf(p) / 2 * (view.orthographic ? view.focal : view.focal / c.z);
            Color32 color = emitter.color;
            color.a = Channel(alpha * emitter.color.a);
            for (int i = 0; i < SIDES; ++i) {
                const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SIDES;
                const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / SIDES;
                faces.push_back({emitter.renderQueue, c.z,
                                 {centre, ScreenPoint{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                                  ScreenPoint{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}},
                                 color});
            }
        }
    }

    // Farthest first within each queue; sorts small keys, not the faces.
    void Sort(std::vector<std::pair<std::uint64_t, std::uint32_t>>& keys) const {
        keys.clear();
        keys.reserve(faces.size());
        for (std::uint32_t i = 0; i < faces.size(); ++i) {
            const Face& face = faces[i];
            // A positive float's bits order as the float does; flipped, the farthest comes first.
            // Equal keys keep their submission order through the index.
            std::uint32_t depthBits = 0;
            const float depth = std::max(0.0f, face.depth);
            std::memcpy(&depthBits, &depth, sizeof depthBits);
            const auto queue = static_cast<std::uint64_t>(std::clamp(face.queue, 0, 0xFFFF));
            keys.emplace_back(queue << 32 | static_cast<std::uint64_t>(~depthBits), i);
        }
        std::sort(keys.begin(), keys.end());
    }

private:
    Color32 Shade(Color32 color, Vector3 normal) const {
        const float lit = std::max(0.0f, Vector3::Dot(normal, towardsLight)) * intensity;
        const float k = std::clamp(ambient + (1 - ambient) * lit, 0.0f, 1.5f);
        return {Channel(color.r * k * lightColor.r / 255.0f), Channel(color.g * k * lightColor.g / 255.0f),
                Channel(color.b * k * lightColor.b / 255.0f), color.a};
    }

    Color32 Fog(Color32 color, float distance) const {
        if (distance <= camera.fogStart) return color;
        const float span = std::max(1e-3f, camera.fogEnd - camera.fogStart);
        return Lerp(color, camera.fogColor, std::min(1.0f, (distance - camera.fogStart) / span));
    }

    // Cuts the triangle at the near plane, then projects what is left.
    void AddTriangle(const std::array<Vector3, 3>& corners3, Color32 color, int queue, float depthOffset) {
        std::array<Vector3, 4> kept{};
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vector3 p = corners3[i];
            const Vector3 q = corners3[(i + 1) % 3];
            const bool pIn = p.z > view.nearClip;
            const bool qIn = q.z > view.nearClip;
            if (pIn) kept[count++] = p;
            if (pIn != qIn) {
                const float t = (view.nearClip - p.z) / (q.z - p.z);
                Vector3 cut = Vector3::Lerp(p, q, t);
                cut.z = view.nearClip + 1e-5f;
                kept[count++] = cut;
            }
        }
        if (count < 3) return;
        std::array<ScreenPoint, 4> screen{};
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        float depth = 0;
        for (int i = 0; i < count; ++i) {
            screen[i] = view.ToScreen(kept[i]);
            minX = std::min(minX, screen[i].x);
            maxX = std::max(maxX, screen[i].x);
            minY = std::min(minY, screen[i].y);
            maxY = std::max(maxY, screen[i].y);
            depth += kept[i].z;
        }
        if (maxX < 0 || minX > view.size.x || maxY < 0 || minY > view.size.y) return;
        depth = depth / static_cast<float>(count) + depthOffset;
        faces.push_back({queue, depth, {screen[0], screen[1], screen[2]}, color});
        if (count == 4) faces.push_back({queue, depth, {screen[0], screen[2], screen[3]}, color});
    }

    const Camera& camera;
    Camera::View view;
    Vector3 towardsLight{0, 1, 0};
    Color32 lightColor{255, 255, 255, 255};
    float ambient = 1;
    float intensity = 0;
    std::vector<Vector3> corners;
    std::vector<Face>& faces;
};

void AddBackground(const Camera& camera, DrawList& list) {
    switch (camera.clearFlags) {
        case Camera::ClearFlags::NOTHING:
            return;
        case Camera::ClearFlags::SOLID_COLOR:
            list.clearColor = camera.backgroundColor;
            return;
        case Camera::ClearFlags::GRADIENT: {
            list.clearColor = camera.backgroundColor;
            const float w = camera.pixelSize.x;
            const float h = camera.pixelSize.y;
            DrawCommand sky;
            sky.kind = DrawCommand::Kind::TRIANGLES;
            sky.vertices = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
            const Color32 top = camera.backgroundTopColor;
            const Color32 bottom = camera.backgroundColor;
            sky.vertexColors = {top, top, bottom, top, bottom, bottom};
            list.commands.push_back(std::move(sky));
            return;
        }
    }
}

}  // namespace

WorldSystem& WorldSystem::Of(Runtime& runtime) {
    WorldSystem& system = runtime.GetExtension<WorldSystem>();
    if (!system.installed) {
        system.installed = true;
        runtime.AddFrameHook(Runtime::FramePhase::DRAW, [&system](Runtime& r) {
            if (system.drawing) system.Draw(r.drawList());
        },
                             DRAW_HOOK_ORDER);
    }
    return system;
}

Camera* WorldSystem::MainCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled() || !camera->gameObject()->CompareTag("MainCamera")) continue;
        if (best == nullptr || camera->depth > best->depth) best = camera;
    }
    if (best != nullptr) return best;
    for (Camera* camera : cameras) {
        if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void WorldSystem::Draw(DrawList& list) const {
    if (const Camera* camera = MainCamera()) {
        DrawView(*camera, list);
    } else {
        drawnTriangles = 0;
    }
}

void WorldSystem::DrawView(const Camera& camera, DrawList& list) const {
    AddBackground(camera, list);
    const DirectionalLight* light = nullptr;
    for (const DirectionalLight* candidate : lights) {
        if (candidate->isActiveAndEnabled()) {
            light = candidate;
            break;
        }
    }
    FaceCollector collector(camera, light, faceBuffer);
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->mesh && renderer->isActiveAndEnabled()) collector.AddMesh(*renderer);
    }
    for (const ParticleEmitter* emitter : emitters) {
        if (emitter->isActiveAndEnabled()) collector.AddParticles(*emitter);
    }
    collector.Sort(sortKeys);
    drawnTriangles = faceBuffer.size();
    if (faceBuffer.empty()) return;
    // Runs of opaque faces and of see-through ones go out as separate
    // commands, so a renderer can skip blending where nothing shows through.
    DrawCommand* run = nullptr;
    bool runOpaque = false;
    for (const auto& [key, index] : sortKeys) {
        const Face& face = faceBuffer[index];
        const bool opaque = face.color.a == 255;
        if (run == nullptr || opaque != runOpaque) {
            DrawCommand command;
            command.kind = DrawCommand::Kind::TRIANGLES;
            list.commands.push_back(std::move(command));
            run = &list.commands.back();
            runOpaque = opaque;
        }
        for (const ScreenPoint& point : face.points) {
            run->vertices.push_back(point);
            run->vertexColors.push_back(face.color);
        }
    }
}

}  // namespace Engine
