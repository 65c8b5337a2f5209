/*
 * Draws a mesh as flat coloured triangles within the UI. AppendDrawCommands turns the vertices,
 * drops faces that look away, lights and projects the others, sorts them from back to front and
 * adds them as one draw command. There is no depth buffer here, so the sorting alone decides which
 * face covers which.
 */
#include "Interface/Galaxy/MeshImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/CloneMap.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/World/DirectionalLight.h"

namespace Ondara {

namespace {

using Engine::Color32;
using Engine::Vector3;

// Adding 0.5 before the cut rounds to the nearest step, so 127.6 becomes 128; the clamp prevents
// wrapping in the byte.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255)); }

struct Face {
    float depth;
    Engine::ScreenPoint points[3];
    Color32 color;
};

}  // namespace

void MeshImage::OnCloned(const Engine::CloneMap& map) {
    orientation = map.Map(orientation);
    light = map.Map(light);
}

Vector3 MeshImage::LightDirection() const {
    const Engine::DirectionalLight* sun = light.Get();
    // A light shines along its forward axis, so the sign is turned to point back at it.
    if (sun != nullptr && sun->isActiveAndEnabled()) return -(sun->transform()->rotation() * Vector3::forward()).normalized();
    return towardsLight.normalized();
}

void MeshImage::AppendDrawCommands(const Engine::ScreenQuad& quad, float groupAlpha, Engine::DrawList& list) const {
    if (mesh == nullptr || mesh->triangles.empty()) return;
    const Engine::Vector2 centre = quad.localToScreen.Apply(quad.rectMin + quad.rectSize * 0.5f);
    // The rectangle's height on screen, which is the length of one mesh unit.
    const float unit = quad.localToScreen.ApplyVector({0, quad.rectSize.y}).magnitude();
    const Engine::Quaternion turn = orientation ? orientation->localRotation() : Engine::Quaternion::identity();
    const Vector3 lightDirection = LightDirection();
    const Color32 tint = DrawColor(groupAlpha);

    // Turned into a local copy, since the mesh is shared and const.
    std::vector<Vector3> corners(mesh->vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = turn * mesh->vertices[i];
    std::vector<Face> faces;
    faces.reserve(mesh->triangles.size());
    for (std::size_t f = 0; f < mesh->triangles.size(); ++f) {
        const auto& t = mesh->triangles[f];
        const Vector3 a = corners[t[0]], b = corners[t[1]], c = corners[t[2]];
        // Corners that run clockwise for the viewer give a negative z. Edge-on and zero-area faces
        // give 0 and are dropped too, so normalized below never gets a zero vector.
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        // The viewer looks along +z: a face is seen when its normal points back.
        if (normal.z >= 0) continue;
        const Color32 base = f < mesh->faceColors.size() ? mesh->faceColors[f] : Color32{};
        // Runs from ambient to 1: with ambient 0.32, a dot product of 0.5 gives 0.32 + 0.68 * 0.5
        // = 0.66. Faces turned from the light keep 0.32.
        const float lit = ambient + (1 - ambient) * std::max(0.0f, Vector3::Dot(normal.normalized(), lightDirection));
        const Color32 color{Channel(base.r * lit * tint.r / 255.0f), Channel(base.g * lit * tint.g / 255.0f),
                            Channel(base.b * lit * tint.b / 255.0f), Channel(base.a * tint.a / 255.0f)};
        Face face{(a.z + b.z + c.z) / 3, {}, color};
        const Vector3 points[3] = {a, b, c};
        // Mesh y points up and screen y down, hence the minus.
        for (int k = 0; k < 3; ++k) face.points[k] = {centre.x + points[k].x * unit, centre.y - points[k].y * unit};
        faces.push_back(face);
    }
    if (faces.empty()) return;
    // Farthest first, so nearer faces paint over them; the stable sort keeps mesh order at equal
    // depth.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.depth > y.depth; });
    Engine::DrawCommand command;
    command.kind = Engine::DrawCommand::Kind::TRIANGLES;
    command.rect = quad.Bounds();
    command.vertices.reserve(faces.size() * 3);
    command.vertexColors.reserve(faces.size() * 3);
    for (const Face& face : faces) {
        for (const Engine::ScreenPoint& point : face.points) {
            command.vertices.push_back(point);
            command.vertexColors.push_back(face.color);
        }
    }
    list.commands.push_back(std::move(command));
}

}  // namespace Ondara
