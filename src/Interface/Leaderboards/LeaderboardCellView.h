#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/UIText.h"
#include "Interface/Leaderboards/LeaderboardUser.h"

namespace Ondara::Panels::Leaderboard::View {

// One row of a board: place, name, score, flag, and a dot while the player is online.
class LeaderboardCellView : public Engine::RecycledCellView {
public:
    Engine::Ref<Engine::UIText> rankingText;
    Engine::Ref<Engine::UIText> usernameText;
    Engine::Ref<Engine::UIText> scoreText;
    Engine::Ref<Engine::Image> flagImage;
    Engine::Ref<Engine::GameObject> onlineIndicator;
    Model::LeaderboardUser data;

    void SetData(int index, const Model::LeaderboardUser& row);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Panels::Leaderboard::View
