/*
 * Builds a tunnel of flat rings from code and keeps it running with a fixed set of objects. Awake
 * spaces the rings between nearDepth and farDepth; Update moves them closer and sends those that
 * pass nearDepth back by the tunnel's whole length. After each move the ring colours are
 * recomputed from depth and fall-off. TunnelAnimation only lowers the fall-off through SetFalloff,
 * so both share that one value.
 */
#include "World/Effects/TunnelEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World/Material.h"
#include "Engine/World/Mesh.h"
#include "Engine/World/MeshRenderer.h"

namespace Ondara {

namespace {

constexpr int SEGMENTS = 24;

// A flat ring in the local x-y plane, facing along z.
std::shared_ptr<Engine::Mesh> Ring(float inner, float outer) {
    // Vertices go in pairs, the inner one at an even index and the outer one right after it; the
    // triangles below rely on that order.
    auto ring = std::make_shared<Engine::Mesh>();
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
        ring->AddVertex({inner * std::cos(a), inner * std::sin(a), 0});
        ring->AddVertex({outer * std::cos(a), outer * std::sin(a), 0});
    }
    for (int i = 0; i < SEGMENTS; ++i) {
        // The remainder joins the last segment to the first: for i = 23 the corners are 46, 47, 0
        // and 1.
        const int a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % SEGMENTS), d = c + 1;
        ring->AddTriangle(a, b, d);
        ring->AddTriangle(a, d, c);
    }
    return ring;
}

std::shared_ptr<Engine::Mesh> Disc(float radius) {
    auto disc = std::make_shared<Engine::Mesh>();
    const int centre = disc->AddVertex(Engine::Vector3::zero());
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
        disc->AddVertex({radius * std::cos(a), radius * std::sin(a), 0});
    }
    // Vertex 0 is the centre, so the rim starts at 1; the last triangle is 0, 24, 1.
    for (int i = 0; i < SEGMENTS; ++i) disc->AddTriangle(centre, 1 + i, 1 + (i + 1) % SEGMENTS);
    return disc;
}

// Being double-sided, the flat shapes show whichever way their triangles wind.
Engine::MeshRenderer* Show(Engine::GameObject* object, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> look) {
    auto* renderer = object->AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(look));
    renderer->renderQueue = Engine::RenderQueue::OVERLAY;
    renderer->doubleSided = true;
    return renderer;
}

}  // namespace

void TunnelEffect::Awake() {
    // The far end hides the world behind the tunnel.
    Engine::GameObject* end = Engine::GameObject::Create("Tunnel End", transform());
    // One unit beyond farDepth, so that no ring ever lies behind the disc.
    end->transform()->SetLocalPosition({0, 0, farDepth + 1});
    Show(end, Disc(radius * 8), std::make_shared<Engine::Material>(Engine::Material{"tunnel_end", farColor, true}));
    const auto mesh = Ring(radius, radius + ringWidth);
    for (int i = 0; i < ringCount; ++i) {
        Engine::GameObject* ring = Engine::GameObject::Create("Ring", transform());
        // Dividing by ringCount leaves the last ring one gap short of farDepth, so the spacing
        // stays even when rings wrap. With the defaults the gap is 44.5 / 16, about 2.78, and the
        // last ring starts at about 43.2.
        const float depth = nearDepth + (farDepth - nearDepth) * static_cast<float>(i) / static_cast<float>(ringCount);
        ring->transform()->SetLocalPosition({0, 0, depth});
        ring->transform()->SetLocalEulerAngles({0, 0, 7.5f * static_cast<float>(i)});
        // The mesh is shared, but each ring needs a material of its own because its colour dims
        // with its own depth. The list of colours must not be empty, as its size is the divisor.
        auto look = std::make_shared<Engine::Material>(Engine::Material{"tunnel_ring", colors[static_cast<std::size_t>(i) % colors.size()], true});
        Show(ring, mesh, look);
        // Both lists grow together: RefreshMaterial pairs a ring with its material by index.
        rings.push_back(ring->transform());
        ringLooks.push_back(std::move(look));
    }
    RefreshMaterial();
}

// Depth becomes a share from 0 at nearDepth to 1 at farDepth. Halfway, with fall-off 4, the result
// is exp(-2) * 0.85, about 0.115; with fall-off 0 it is 0.85, and 0.4 at the far end.
float TunnelEffect::Brightness(float depth) const {
    const float share = std::clamp((depth - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f);
    return std::exp(-falloffValue * share) * (1 - share * share * 0.6f);
}

void TunnelEffect::SetFalloff(float value) {
    // A negative fall-off would push the brightness above 1 and the colour channels past 255.
    falloffValue = std::max(0.0f, value);
    presetValue = Preset::CUSTOM;
    RefreshMaterial();
}

void TunnelEffect::RefreshMaterial() {
    for (std::size_t i = 0; i < rings.size() && i < ringLooks.size(); ++i) {
        const Engine::Transform* ring = rings[i].Get();
        if (ring == nullptr) continue;
        const Engine::Color32 base = colors[i % colors.size()];
        const float light = Brightness(ring->localPosition().z);
        const auto channel = [light](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(static_cast<float>(c) * light)); };
        ringLooks[i]->color = {channel(base.r), channel(base.g), channel(base.b), 255};
    }
}

void TunnelEffect::Update() {
    const float step = speed * Engine::Time::deltaTime();
    // farDepth must stay greater than nearDepth, or the wrapping loop below could not end.
    const float length = farDepth - nearDepth;
    for (const auto& ref : rings) {
        Engine::Transform* ring = ref.Get();
        if (ring == nullptr) continue;
        float depth = ring->localPosition().z - step;
        while (depth < nearDepth) depth += length;
        ring->SetLocalPosition({0, 0, depth});
        ring->SetLocalEulerAngles({0, 0, ring->localEulerAngles().z + 40 * Engine::Time::deltaTime()});
    }
    // Depths have just changed, so the colours must follow in the same frame.
    RefreshMaterial();
}

void TunnelAnimation::Start() {
    if (!tunnel) tunnel = GetComponentInChildren<TunnelEffect>(true);
    TunnelEffect* effect = tunnel.Get();
    if (effect == nullptr) return;
    // The tween's callbacks hold this reference instead of the bare pointer, so they can tell when
    // the effect is gone during the six seconds.
    const Engine::Ref<TunnelEffect> target = effect;
    // Starts from the current fall-off, 4 by default. Each step goes through SetFalloff, which
    // also turns the preset to CUSTOM.
    Engine::Tweens::To<float>([target] { return target ? target->falloff() : 0.0f; },
                              [target](float value) {
                                  if (TunnelEffect* live = target.Get()) live->SetFalloff(value);
                              },
                              0.0f, OPEN_SECONDS)
        ->SetTarget(effect);
}

}  // namespace Ondara
