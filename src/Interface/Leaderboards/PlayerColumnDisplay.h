#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Leaderboards/LeaderboardUser.h"

namespace Ondara::Panels::Leaderboard {

// The player's own row under a board: place and flag from the last own
// entry, the name from the account, the score from the local economy every
// frame. While the account has no name it asks for one with the username prompt.
class PlayerColumnDisplay : public Engine::Behaviour {
public:
    // The signed-in account's name and region, as the session holds them.
    struct Account {
        std::optional<std::string> Username;
        std::optional<std::string> Region;
    };
    // A closed prompt waits this long (game time) before it opens again.
    static constexpr float PROMPT_AGAIN_SECONDS = 20;

    Engine::Ref<Engine::UIText> rankingText;
    Engine::Ref<Engine::UIText> playerNameText;
    Engine::Ref<Engine::UIText> scoreText;
    Engine::Ref<Engine::Image> flagImage;
    Model::ScoreType scoreType = Model::ScoreType::LIFETIME_EARNING;
    GameSceneManager::Scene setUsernameScene;
    std::optional<Model::LeaderboardUser> user;
    // None while there is no session or no account yet.
    std::function<std::optional<Account>()> account;

    void Reload(const Model::LeaderboardUser& row);
    void ReloadScoreLocally();
    void CheckUsername();

    // When the prompt was last seen open (game seconds); the own rows of
    // both boards share one, so a tab switch does not ask again at once.
    struct PromptPacing {
        std::optional<float> lastShown;
    };
    std::shared_ptr<PromptPacing> promptPacing = std::make_shared<PromptPacing>();

protected:
    void Update() override;

private:
    std::optional<Account> CurrentAccount() const;
    void FindPrompt();
};

}  // namespace Ondara::Panels::Leaderboard
