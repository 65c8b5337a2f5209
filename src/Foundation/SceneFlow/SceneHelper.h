#pragma once

namespace Ondara {

// Which of the game's two scenes is active.
class SceneHelper {
public:
    static constexpr int LOADING_SCENE = 0;
    static constexpr int GAME_SCENE = 1;

    static bool IsLoadingScene();
    static bool IsGameScene();
};

}  // namespace Ondara
