#pragma once

namespace Engine {
class RectTransform;
}

namespace Ondara {

// The developer cheat tools of a development build: the hidden button on
// the HUD (over the income line), the access prompt, the cheat tools group
// with its panel, and the log console; all hidden until the mode unlocks.
void AddCheatsToGameScene(Engine::RectTransform* hudCanvas);

}  // namespace Ondara
