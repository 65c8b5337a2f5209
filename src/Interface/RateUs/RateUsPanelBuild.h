#pragma once

namespace Ondara {

class GameSceneManager;

// The content of the panel "rateus": the question, five stars and the three buttons.
void BuildRateUsPanel(GameSceneManager& navigator);

}  // namespace Ondara
