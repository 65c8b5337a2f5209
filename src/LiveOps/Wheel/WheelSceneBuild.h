#pragma once

namespace Engine {
class Transform;
}

namespace Ondara::WheelOfFortune {

// The wheel's manager with its eight slices, its HUD badge in the event
// column, the wheel panel over the HUD with the claim panel, and the reward
// of the wheel's rewarded ads.
void AddWheelToGameScene(Engine::Transform* root);

}  // namespace Ondara::WheelOfFortune
