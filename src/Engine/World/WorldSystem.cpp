#include "Engine/World/WorldSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <unordered_map>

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

bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(Quaternion a, Quaternion b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w); }

// Everything a renderer's faces are made from, but the view: while it stays
// the same under the same view, so do the faces.
struct Placement {
    const Mesh* mesh = nullptr;
    Color32 color;
    bool unlit = false;
    bool doubleSided = false;
    int queue = 0;
    float depthOffset = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    static Placement Of(const MeshRenderer& renderer) {
        const Material* material = renderer.material.get();
        const Transform* place = renderer.transform();
        return {renderer.mesh.get(),      material != nullptr ? material->CurrentColor() : Color32{},
                material != nullptr && material->unlit, renderer.doubleSided, renderer.renderQueue, renderer.depthOffset,
                place->position(),        place->rotation(), place->lossyScale()};
    }
    bool operator==(const Placement& o) const {
        return mesh == o.mesh && color == o.color && unlit == o.unlit && doubleSided == o.doubleSided && queue == o.queue &&
               Same(depthOffset, o.depthOffset) && Same(position, o.position) && Same(rotation, o.rotation) && Same(scale, o.scale);
    }
};

// A sphere around a mesh's corners, in the mesh's own space.
struct Bounds {
    Vector3 centre;
    float radius = 0;

    static Bounds Of(const Mesh& mesh) {
        const Vector3 centre = (mesh.BoundsMin() + mesh.BoundsMax()) / 2;
        float radius = 0;
        for (Vector3 v : mesh.vertices) radius = std::max(radius, (v - centre).magnitude());
        return {centre, radius};
    }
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

    // What the view's faces depend on besides each renderer's placement.
    struct ViewKey {
        Camera::View view;
        Vector3 towardsLight;
        Color32 lightColor;
        float ambient = 0, intensity = 0;
        bool fog = false;
        Color32 fogColor;
        float fogStart = 0, fogEnd = 0;

        bool operator==(const ViewKey& o) const {
            return Same(view.position, o.view.position) && Same(view.inverse, o.view.inverse) &&
                   view.orthographic == o.view.orthographic && Same(view.focal, o.view.focal) && Same(view.size.x, o.view.size.x) &&
                   Same(view.size.y, o.view.size.y) && Same(view.nearClip, o.view.nearClip) && Same(towardsLight, o.towardsLight) &&
                   lightColor == o.lightColor && Same(ambient, o.ambient) && Same(intensity, o.intensity) && fog == o.fog &&
                   fogColor == o.fogColor && Same(fogStart, o.fogStart) && Same(fogEnd, o.fogEnd);
        }
    };
    ViewKey Key() const {
        return {view, towardsLight, lightColor, ambient, intensity, camera.fog, camera.fogColor, camera.fogStart, camera.fogEnd};
    }

    std::size_t size() const { return faces.size(); }

    void AddMesh(const Placement& placement, const Bounds& bounds) {
        const Mesh& mesh = *placement.mesh;
        const Color32 base = placement.color;
        const bool unlit = placement.unlit;
        const Quaternion turn = view.inverse * placement.rotation;
        const Vector3 scale = placement.scale;
        const Linear toCamera{turn * Vector3(scale.x, 0, 0), turn * Vector3(0, scale.y, 0), turn * Vector3(0, 0, scale.z)};
        const Vector3 offset = view.ToCamera(placement.position);
        if (OutOfView(toCamera * bounds.centre + offset, bounds.radius * MaxAbs(scale))) return;
        const std::size_t count = mesh.vertices.size();
        corners.resize(count);
        // With every corner beyond the near plane no face is cut, so each
        // corner is projected once for all its faces; and with every corner
        // on screen no face can lie off it.
        bool uncut = true;
        for (std::size_t i = 0; i < count; ++i) {
            corners[i] = toCamera * mesh.vertices[i] + offset;
            uncut &= corners[i].z > view.nearClip;
        }
        bool onScreen = false;
        if (uncut) {
            projected.resize(count);
            onScreen = true;
            for (std::size_t i = 0; i < count; ++i) {
                const ScreenPoint p = view.ToScreen(corners[i]);
                projected[i] = p;
                onScreen &= (p.x >= 0) & (p.x <= view.size.x) & (p.y >= 0) & (p.y <= view.size.y);
            }
        }
        // A mirroring scale turns the faces inside out.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        for (std::size_t f = 0; f < mesh.triangles.size(); ++f) {
            const auto& t = mesh.triangles[f];
            const Vector3 a = corners[t[0]], b = corners[t[1]], c = corners[t[2]];
            if (!uncut && a.z <= view.nearClip && b.z <= view.nearClip && c.z <= view.nearClip) continue;
            Vector3 normal = Vector3::Cross(b - a, c - a);
            if (mirrored) normal = -normal;
            const Vector3 centre = (a + b + c) / 3;
            const float facing = view.orthographic ? normal.z : Vector3::Dot(normal, centre);
            if (facing >= 0) {
                if (!placement.doubleSided) continue;
                normal = -normal;
            }
            Color32 color = f < mesh.faceColors.size() ? mesh.faceColors[f] : base;
            if (!unlit) color = Shade(color, normal.normalized());
            if (camera.fog) color = Fog(color, centre.magnitude());
            if (uncut) {
                AddWholeTriangle({projected[t[0]], projected[t[1]], projected[t[2]]}, {a.z, b.z, c.z}, onScreen, color, placement.queue,
                                 placement.depthOffset);
            } else {
                AddTriangle({a, b, c}, color, placement.queue, placement.depthOffset);
            }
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

    // A face's place in the drawing order: farthest first within each queue.
    // A positive float's bits order as the float does; flipped, the farthest
    // comes first. Equal keys keep their submission order through the index.
    std::uint64_t SortKey(std::size_t index) const {
        const Face& face = faces[index];
        std::uint32_t depthBits = 0;
        const float depth = std::max(0.0f, face.depth);
        std::memcpy(&depthBits, &depth, sizeof depthBits);
        const auto queue = static_cast<std::uint64_t>(std::clamp(face.queue, 0, 0xFFFF));
        return queue << 32 | static_cast<std::uint64_t>(~depthBits);
    }

private:
    static float MaxAbs(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

    // True when a sphere (camera space) lies wholly behind the near plane or
    // beyond an edge of the screen, so none of its faces could be kept. The
    // margin keeps the test on the safe side of rounding: a mesh near an edge
    // goes through the faces' own tests.
    bool OutOfView(Vector3 c, float radius) const {
        const float r = radius * 1.001f + 1e-3f;
        if (c.z + r < view.nearClip) return true;
        const float halfW = view.size.x / 2, halfH = view.size.y / 2;
        if (view.orthographic) {
            const float left = halfW + (c.x + r) * view.focal, right = halfW + (c.x - r) * view.focal;
            const float top = halfH - (c.y - r) * view.focal, bottom = halfH - (c.y + r) * view.focal;
            return left < 0 || right > view.size.x || top < 0 || bottom > view.size.y;
        }
        // Signed distances to the four side planes through the eye, each scaled by its normal's length.
        const float nx = std::sqrt(view.focal * view.focal + halfW * halfW);
        const float ny = std::sqrt(view.focal * view.focal + halfH * halfH);
        return view.focal * c.x + halfW * c.z + r * nx < 0 || view.focal * c.x - halfW * c.z - r * nx > 0 ||
               view.focal * c.y - halfH * c.z - r * ny > 0 || view.focal * c.y + halfH * c.z + r * ny < 0;
    }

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

    // A triangle wholly beyond the near plane, its corners projected: the
    // same face AddTriangle makes of it, without cutting or projecting again.
    void AddWholeTriangle(const std::array<ScreenPoint, 3>& screen, const std::array<float, 3>& depths, bool onScreen, Color32 color,
                          int queue, float depthOffset) {
        if (!onScreen) {
            float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
            for (const ScreenPoint& p : screen) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
            if (maxX < 0 || minX > view.size.x || maxY < 0 || minY > view.size.y) return;
        }
        float depth = 0;
        for (float z : depths) depth += z;
        depth = depth / 3.0f + depthOffset;
        faces.push_back({queue, depth, screen, color});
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
    std::vector<ScreenPoint> projected;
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

using SortKeys = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

// Sorts (key, index) pairs by key, equal keys in the order given, eleven
// bits a pass from the lowest (a digit all keys share is skipped). Given in
// index order, they come out in (key, index) order, as a full sort of the
// pairs would leave them, at a few passes over them instead of n log n
// comparisons.
void SortByKey(SortKeys& keys, SortKeys& spare, std::vector<std::uint32_t>& counts) {
    const std::size_t n = keys.size();
    if (n < 2) return;
    constexpr int BITS = 11;
    constexpr std::uint64_t MASK = (1u << BITS) - 1;
    constexpr int DIGITS = 5;  // the 48 bits of a queue over a depth
    counts.assign(DIGITS << BITS, 0);
    std::uint32_t* const c = counts.data();
    for (const auto& entry : keys) {
        const std::uint64_t key = entry.first;
        ++c[key & MASK];
        ++c[(1 << BITS) + ((key >> BITS) & MASK)];
        ++c[(2 << BITS) + ((key >> 2 * BITS) & MASK)];
        ++c[(3 << BITS) + ((key >> 3 * BITS) & MASK)];
        ++c[(4 << BITS) + ((key >> 4 * BITS) & MASK)];
    }
    spare.resize(n);
    for (int d = 0; d < DIGITS; ++d) {
        std::uint32_t* const count = c + (d << BITS);
        const int shift = d * BITS;
        if (count[(keys.front().first >> shift) & MASK] == n) continue;
        std::uint32_t sum = 0;
        for (std::size_t b = 0; b <= MASK; ++b) sum += std::exchange(count[b], sum);
        for (const auto& entry : keys) spare[count[(entry.first >> shift) & MASK]++] = entry;
        keys.swap(spare);
    }
}

// What the world drew of each renderer last time, kept for the renderers
// that did not move: their faces are copied from the last list instead of
// made again, and keep their order from the last sort. Entries hold their
// mesh, so a pointer compared is never one to a freed mesh.
struct FaceCache {
    struct Entry {
        std::shared_ptr<const Mesh> mesh;
        Bounds bounds;
        Placement placement;
        std::uint64_t viewGeneration = 0;
        std::uint64_t frame = 0;
        // Its faces in the last list.
        std::uint32_t first = 0, count = 0;
    };
    // The faces of one unmoved renderer in this list.
    struct Span {
        const MeshRenderer* renderer;
        std::uint32_t first, count;
        bool operator==(const Span& o) const { return renderer == o.renderer && count == o.count; }
    };

    std::unordered_map<const MeshRenderer*, Entry> entries;
    FaceCollector::ViewKey view;
    std::uint64_t viewGeneration = 0;
    std::uint64_t frame = 0;
    std::vector<Face> lastFaces;

    // The unmoved renderers' spans in this list and the last. While the
    // same renderers stay unmoved their faces are the same, and so is their
    // order: stillOrder holds it as (key, place among the unmoved faces).
    std::vector<Span> still, stillBefore;
    std::vector<std::uint32_t> stillIndex;  // place among the unmoved faces -> index in the list
    SortKeys stillOrder, moving, spare;
    std::vector<std::uint32_t> counts;

    // Drops the entries of renderers no longer drawn, now and then.
    void Prune(std::size_t drawn) {
        if (entries.size() <= 2 * drawn + 64) return;
        std::erase_if(entries, [this](const auto& entry) { return entry.second.frame != frame; });
    }

    // Every face in drawing order, (key, index) ascending: the unmoved ones
    // in last time's order, the moving ones sorted, the two merged.
    void Sort(const FaceCollector& collector, SortKeys& out) {
        stillIndex.clear();
        for (const Span& span : still) {
            for (std::uint32_t i = 0; i < span.count; ++i) stillIndex.push_back(span.first + i);
        }
        if (still != stillBefore) {
            stillOrder.clear();
            for (std::uint32_t place = 0; place < stillIndex.size(); ++place) {
                stillOrder.emplace_back(collector.SortKey(stillIndex[place]), place);
            }
            SortByKey(stillOrder, spare, counts);
        }
        SortByKey(moving, spare, counts);
        out.resize(stillOrder.size() + moving.size());
        std::size_t i = 0, j = 0, k = 0;
        while (i < stillOrder.size() && j < moving.size()) {
            const std::pair<std::uint64_t, std::uint32_t> kept{stillOrder[i].first, stillIndex[stillOrder[i].second]};
            if (moving[j] < kept) {
                out[k++] = moving[j++];
            } else {
                out[k++] = kept;
                ++i;
            }
        }
        for (; i < stillOrder.size(); ++i) out[k++] = {stillOrder[i].first, stillIndex[stillOrder[i].second]};
        for (; j < moving.size(); ++j) out[k++] = moving[j];
    }
};

// The world is one per runtime, and so is its cache.
FaceCache& Faces() { return Runtime::Require().GetExtension<FaceCache>(); }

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
    FaceCache& cache = Faces();
    faceBuffer.swap(cache.lastFaces);
    FaceCollector collector(camera, light, faceBuffer);
    ++cache.frame;
    if (const FaceCollector::ViewKey key = collector.Key(); cache.viewGeneration == 0 || !(key == cache.view)) {
        cache.view = key;
        ++cache.viewGeneration;
    }
    cache.still.swap(cache.stillBefore);
    cache.still.clear();
    cache.moving.clear();
    std::size_t drawn = 0;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh || !renderer->isActiveAndEnabled()) continue;
        ++drawn;
        FaceCache::Entry& entry = cache.entries[renderer];
        const bool drawnLastTime = entry.frame + 1 == cache.frame;
        entry.frame = cache.frame;
        const auto first = static_cast<std::uint32_t>(faceBuffer.size());
        const Placement placement = Placement::Of(*renderer);
        if (drawnLastTime && entry.mesh == renderer->mesh && entry.viewGeneration == cache.viewGeneration && entry.placement == placement) {
            const auto from = cache.lastFaces.begin() + entry.first;
            faceBuffer.insert(faceBuffer.end(), from, from + entry.count);
            entry.first = first;
            if (entry.count > 0) cache.still.push_back({renderer, first, entry.count});
            continue;
        }
        if (entry.mesh != renderer->mesh) {
            entry.mesh = renderer->mesh;
            entry.bounds = Bounds::Of(*entry.mesh);
        }
        collector.AddMesh(placement, entry.bounds);
        for (auto i = first; i < faceBuffer.size(); ++i) cache.moving.emplace_back(collector.SortKey(i), i);
        entry.first = first;
        entry.count = static_cast<std::uint32_t>(faceBuffer.size()) - first;
        entry.placement = placement;
        entry.viewGeneration = cache.viewGeneration;
    }
    cache.Prune(drawn);
    for (const ParticleEmitter* emitter : emitters) {
        if (!emitter->isActiveAndEnabled()) continue;
        const auto first = static_cast<std::uint32_t>(faceBuffer.size());
        collector.AddParticles(*emitter);
        for (auto i = first; i < faceBuffer.size(); ++i) cache.moving.emplace_back(collector.SortKey(i), i);
    }
    cache.Sort(collector, sortKeys);
    drawnTriangles = faceBuffer.size();
    if (faceBuffer.empty()) return;
    // Runs of opaque faces and of see-through ones go out as separate
    // commands, so a renderer can skip blending where nothing shows through.
    const auto opaqueAt = [this](std::size_t k) { return faceBuffer[sortKeys[k].second].color.a == 255; };
    for (std::size_t k = 0; k < sortKeys.size();) {
        const bool opaque = opaqueAt(k);
        std::size_t end = k + 1;
        while (end < sortKeys.size() && opaqueAt(end) == opaque) ++end;
        DrawCommand& run = list.commands.emplace_back();
        run.kind = DrawCommand::Kind::TRIANGLES;
        run.vertices.resize(3 * (end - k));
        run.vertexColors.resize(3 * (end - k));
        ScreenPoint* point = run.vertices.data();
        Color32* color = run.vertexColors.data();
        for (; k < end; ++k) {
            const Face& face = faceBuffer[sortKeys[k].second];
            point = std::copy(face.points.begin(), face.points.end(), point);
            color = std::fill_n(color, 3, face.color);
        }
    }
}

}  // namespace Engine
