#include "Interface/Research/ResearchShine.h"

#include "Engine/Core/GameObject.h"

namespace Ondara::ResearchShine {

// The sweep itself is the shared Shiner component's; until it is in the game a button carries none.
bool Has(const Engine::GameObject*) { return false; }
void Add(Engine::GameObject*) {}
void Remove(Engine::GameObject*) {}

}  // namespace Ondara::ResearchShine
