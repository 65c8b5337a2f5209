#pragma once

namespace Engine {
class Button;
class GameObject;
class InputField;
class RecycledList;
}  // namespace Engine

namespace Ondara {
class GameSceneManager;
}

namespace Ondara::Panels::Leaderboard {

class PlayerColumnDisplay;
namespace View {
class LeaderboardCellView;
}

// One board of the "leaderboard" panel: its page, its list (with the
// pull-to-refresh control on it), the row template and the own row.
struct BoardParts {
    Engine::GameObject* page = nullptr;
    Engine::RecycledList* list = nullptr;
    View::LeaderboardCellView* cellTemplate = nullptr;
    PlayerColumnDisplay* ownRow = nullptr;
};

struct LeaderboardPanelParts {
    BoardParts allTime;
    BoardParts planet;
};

// Fills the panel "leaderboard": the two tabs, both boards (all-time shown
// first), the flags. Empty parts when the panel does not exist.
LeaderboardPanelParts BuildLeaderboardPanel(GameSceneManager& navigator);

struct UsernamePromptParts {
    Engine::InputField* inputField = nullptr;
    Engine::Button* confirmButton = nullptr;
};

// Fills the panel "set_username": the text field and its confirm button.
UsernamePromptParts BuildUsernamePrompt(GameSceneManager& navigator);

}  // namespace Ondara::Panels::Leaderboard
