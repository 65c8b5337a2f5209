#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara::Panels::Leaderboard {

// The two tabs of the "leaderboard" panel: the all-time board and the planet board.
class LeaderboardButtons : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> planet;
    Engine::Ref<Engine::GameObject> allTime;
    // The tabs' faces: the chosen one is lit.
    Engine::Ref<Engine::Image> planetTab;
    Engine::Ref<Engine::Image> allTimeTab;
    Engine::Ref<Engine::UIText> planetTabLabel;
    Engine::Ref<Engine::UIText> allTimeTabLabel;

    void OpenPlanetLeaderboard() { Show(false); }
    void OpenAllTimeLeaderboard() { Show(true); }

private:
    void Show(bool allTimeBoard);
};

}  // namespace Ondara::Panels::Leaderboard
