/*
 * Empties the parent rectangle, then fills it with randomly scaled and placed copies of the
 * template. The clearing comes before the template check, so without a template the field ends up
 * empty.
 */
#include "Interface/Galaxy/ProceduralStarGenerator.h"

#include <vector>

#include "Interface/Galaxy/GalaxyRandom.h"

namespace Ondara {

void ProceduralStarGenerator::Start() {
    Engine::RectTransform* parent = starParent.Get();
    if (parent == nullptr) return;
    const std::vector<Engine::Transform*> old = parent->transform()->GetChildren();
    for (Engine::Transform* child : old) Engine::Destroy(child->gameObject());
    if (!star) return;
    const float w = parent->rect().width;
    const float h = parent->rect().height;
    for (int i = 0; i < starCount; ++i) {
        Engine::GameObject* made = Engine::Instantiate(star.Get(), parent->transform());
        Engine::Transform* place = made->transform();
        // The random factor multiplies the template's own scale.
        place->SetLocalScale(place->localScale() * DrawRange(random, minStarScale, maxStarScale));
        // Positions spread evenly about the parent's origin: a width of 1000 gives x from -500 to
        // 500.
        const float x = DrawRange(random, -w / 2, w / 2);
        const float y = DrawRange(random, -h / 2, h / 2);
        place->SetLocalPosition({x, y, place->localPosition().z});
        made->SetActive(true);
    }
}

}  // namespace Ondara
