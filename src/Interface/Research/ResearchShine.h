#pragma once

namespace Engine {
class GameObject;
}

namespace Ondara::ResearchShine {

// The shine sweep on a celebrated epic item's buy button.
bool Has(const Engine::GameObject* button);
// Width 0.25, rotation 135, softness 1, brightness 0.2, gloss 0.2, 1 s sweep, 1 s first delay, 1 s between sweeps.
void Add(Engine::GameObject* button);
void Remove(Engine::GameObject* button);

}  // namespace Ondara::ResearchShine
