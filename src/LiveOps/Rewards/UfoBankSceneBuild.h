#pragma once

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Ondara {

class UfoBankAnim;

// Adds the gem collector to the game scene being built: the collector with
// the levels of the economy's table, its icon on the HUD and its figures for
// the shop's cell.
void AddGemCollectorToGameScene(Engine::Transform* root);

// The collector's icon on that HUD canvas, at the right under the running
// boosts, with the collector's count under it; a tap opens the collector.
UfoBankAnim* BuildGemCollectorIcon(Engine::RectTransform* hud);

}  // namespace Ondara
