#pragma once

namespace Engine {
class Transform;
}

namespace Ondara::SpecialEvents {

// The live events of the game scene: the dates loader, the five events in
// their order, their candidate discounts and the colony objects they show,
// and the manager that starts them.
void AddSpecialEventsToGameScene(Engine::Transform* root);

}  // namespace Ondara::SpecialEvents
