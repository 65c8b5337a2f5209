#pragma once

namespace Engine {
class Transform;
}

namespace Ondara {

// Adds the reward fly-in: ResourceGatherEffect, a canvas above the panels
// with the burst's start point (MoneyGatherEffect), the coin and gem
// particles and the aims at the HUD's money counter, gem counter and gem collector.
void AddRewardEffectsToGameScene(Engine::Transform* root);

}  // namespace Ondara
