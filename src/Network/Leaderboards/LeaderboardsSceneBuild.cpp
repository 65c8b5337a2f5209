/*
 * Puts the leaderboard feature together for the game scene: it has the panels built, creates the
 * controllers and connects the two. The panel builders return parts, AddBoard copies those into a
 * board controller, and the username controller then gets both boards so it can reload them. The
 * HUD reaches the boards through a function stored in HudSeams. The leaderboard panel comes first,
 * and without it nothing further is set up.
 */
#include "Network/Leaderboards/LeaderboardsSceneBuild.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/HudSeams.h"
#include "Interface/Leaderboards/LeaderboardPanelBuild.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/Leaderboards/PlanetLeaderboardController.h"
#include "Network/Leaderboards/UsernameController.h"
#include "Network/NetworkManager.h"

namespace Ondara::Panels::Leaderboard {

namespace {

using Controller::LeaderboardController;

// Passed on as a function, so the own row reads the account when it needs it; before sign-in there
// is none.
std::optional<PlayerColumnDisplay::Account> SessionAccount() {
    const Network::NetworkManager* session = Network::NetworkManager::Instance;
    if (session == nullptr || !session->User) return std::nullopt;
    return PlayerColumnDisplay::Account{session->User->Username, session->User->Region};
}

template <typename Board>
Board* AddBoard(const BoardParts& parts) {
    // Beside the pages, so the boards start with the scene, before the panel first opens.
    auto* board = Engine::GameObject::Create(parts.page->name() + "Controller")->AddComponent<Board>();
    // LeaderboardController::Start reads scroller, so these fields have to be set before the new
    // component starts.
    board->scroller = parts.list;
    board->cellTemplate = parts.cellTemplate;
    board->playerColumnDisplay = parts.ownRow;
    parts.ownRow->account = SessionAccount;
    return board;
}

}  // namespace

void AddLeaderboardsToGameScene() {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr) return;
    const LeaderboardPanelParts panel = BuildLeaderboardPanel(*navigator);
    if (panel.allTime.page == nullptr) return;
    auto* lifetime = AddBoard<Controller::LifetimeLeaderboardController>(panel.allTime);
    auto* planet = AddBoard<Controller::PlanetLeaderboardController>(panel.planet);

    // Captures nothing and looks the boards up at call time, so a stored function that outlives
    // the scene finds no instance and does nothing.
    HudSeams::Get().reloadLeaderboards = [] {
        if (LeaderboardController* board = Controller::LifetimeLeaderboardController::Instance) board->Reload().Forget();
        if (LeaderboardController* board = Controller::PlanetLeaderboardController::Instance) board->Reload().Forget();
    };

    const UsernamePromptParts prompt = BuildUsernamePrompt(*navigator);
    // Without the prompt the boards and the reload hook set up above stay in use.
    if (prompt.inputField == nullptr) return;
    auto* controller = Engine::GameObject::Create("UsernameController")->AddComponent<Controller::UsernameController>();
    controller->inputField = prompt.inputField;
    controller->lifetimeLeaderboardController = lifetime;
    controller->planetLeaderboardController = planet;
    Engine::Ref<Controller::UsernameController> target(controller);
    prompt.confirmButton->onClick.AddListener([target] {
        if (Controller::UsernameController* c = target.Get()) c->SetUsername();
    });
}

}  // namespace Ondara::Panels::Leaderboard
