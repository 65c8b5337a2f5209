#include "Economy/Planets/StoryManager.h"

#include <memory>
#include <string>

#include "Economy/Planets/PlanetData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/MeshRenderer.h"

// What the planet shows in the colony and around the HUD's rail.
namespace Ondara {

namespace {

constexpr const char* CART_MINERALS = "cartminerals";

// The first object, depth first from the given one, for which found() holds.
template <typename Found>
Engine::GameObject* FirstBelow(Engine::GameObject* object, const Found& found) {
    if (object == nullptr || found(object)) return object;
    for (Engine::Transform* child : object->transform()->GetChildren()) {
        if (Engine::GameObject* hit = FirstBelow(child->gameObject(), found)) return hit;
    }
    return nullptr;
}

Engine::MeshRenderer* FirstRenderer(Engine::GameObject* object) {
    Engine::GameObject* holder = FirstBelow(object, [](Engine::GameObject* node) {
        const auto* renderer = node->GetComponent<Engine::MeshRenderer>();
        return renderer != nullptr && renderer->material != nullptr;
    });
    return holder != nullptr ? holder->GetComponent<Engine::MeshRenderer>() : nullptr;
}

}  // namespace

// The road colour on the garage, the planet's mineral on the cart and the crane.
void StoryManager::ShowPlanetLook(const Planets::PlanetData& planet) {
    if (Engine::MeshRenderer* garage = FirstRenderer(garageObj.Get())) {
        // Its own copy: the material may be shared with other parts of that colour.
        auto tinted = std::make_shared<Engine::Material>(*garage->material);
        tinted->color = planet.roadColor.ToColor32();
        garage->material = tinted;
    }
    if (planet.mineralMaterial == nullptr) return;
    const auto dress = [&planet](Engine::GameObject* piece) {
        auto* renderer = piece != nullptr ? piece->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer != nullptr) renderer->material = planet.mineralMaterial;
    };
    if (planet.mapObject) {
        dress(FirstBelow(planet.mapObject.Get(), [](Engine::GameObject* node) { return node->name() == CART_MINERALS; }));
    }
    for (const auto& gem : craneGems) dress(gem.Get());
}

void StoryManager::UpdateRailPlace() {
    Engine::GameObject* rail = notifUIGO.Get();
    auto* rect = rail != nullptr ? Engine::RectTransform::Of(rail) : nullptr;
    if (rect == nullptr) return;
    const Engine::Vector2 at = rect->anchoredPosition();
    if (!railUpY) railUpY = at.y;
    const auto shown = [](const Engine::Ref<Engine::GameObject>& card) { return card && card->activeInHierarchy(); };
    const float y = *railUpY - (shown(tasksItem) || shown(tutorialTasksItem) ? RAIL_DROP : 0);
    if (at.y != y) rect->SetAnchoredPosition({at.x, y});
}

}  // namespace Ondara
