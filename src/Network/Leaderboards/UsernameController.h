#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/InputField.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/Leaderboards/PlanetLeaderboardController.h"

namespace Ondara::Panels::Leaderboard::Controller {

// The username prompt ("set_username"): sends the typed name to the
// backend, tells a refusal in the player's language, and on success closes
// itself and reloads both boards.
class UsernameController : public Engine::SceneSingleton<UsernameController> {
public:
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<LifetimeLeaderboardController> lifetimeLeaderboardController;
    Engine::Ref<PlanetLeaderboardController> planetLeaderboardController;

    // The confirm button: returns at once; a second press while a name is on
    // its way sends nothing.
    void SetUsername();
    Engine::Task<void> SetUsername(std::string username);

    // The popup text for a refused name, from the answer's "message" member.
    static std::string RefusalText(const std::optional<std::string>& response);

private:
    bool submitting = false;
};

}  // namespace Ondara::Panels::Leaderboard::Controller
