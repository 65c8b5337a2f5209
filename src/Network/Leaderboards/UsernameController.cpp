/*
 * Checks a typed name, sends it and shows the outcome. The button's SetUsername raises the loading
 * screen and starts the coroutine of the same name, which lowers it again on each of its ways out.
 * A refusal by the backend becomes a popup through RefusalText; other failures are rethrown after
 * the cleanup. The submitting flag spans the request and blocks a second press.
 */
#include "Network/Leaderboards/UsernameController.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Info/InfoPanelManager.h"
#include "Network/Client/ApiException.h"
#include "Engine/Platform/Log.h"
#include "Network/NetworkManager.h"

namespace Ondara::Panels::Leaderboard::Controller {

namespace {

// Empty text counts as blank too. The unsigned char matters because isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

void ShowPopup(std::string text) {
    if (InfoPanelManager* popup = InfoPanelManager::Instance) {
        InfoPanelData data;
        data.InfoText = std::move(text);
        popup->OpenInfoPanel(std::move(data));
    }
}

void HideLoadingScreen() {
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->DisableLoadingScreen();
}

}  // namespace

std::string UsernameController::RefusalText(const std::optional<std::string>& response) {
    // The false turns parse exceptions off: broken or empty text yields a discarded value, which
    // is not an object and so ends at "Error".
    const auto body = nlohmann::json::parse(response.value_or(""), nullptr, false);
    const auto message = body.is_object() ? body.find("message") : body.end();
    if (body.is_object() && message != body.end() && message->is_string()) {
        // {"message":"Profanity"} gives the profanity text; any other reason falls through to
        // "Error".
        const std::string reason = message->get<std::string>();
        if (reason == "Invalid username") return LocalizationFacade::GetText("error_username_special_chars");
        if (reason == "Profanity") return LocalizationFacade::GetText("error_username_profanity");
    }
    return "Error";
}

void UsernameController::SetUsername() {
    if (submitting) return;
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->ActivateLoadingScreen();
    const Engine::InputField* field = inputField.Get();
    // The text is copied into the coroutine's parameter, so later typing doesn't change the name
    // being sent.
    SetUsername(field != nullptr ? field->text() : std::string()).Forget();
}

Engine::Task<void> UsernameController::SetUsername(std::string username) {
    // Left before submitting is set, so the player can try again at once.
    if (IsBlank(username)) {
        ShowPopup(LocalizationFacade::GetText("error_username_empty"));
        HideLoadingScreen();
        co_return;
    }
    submitting = true;
    // Keeps an unexpected failure until the flag and the loading screen are reset; thrown on
    // directly, it would leave the button blocked.
    std::exception_ptr failure;
    try {
        Network::NetworkManager* session = Network::NetworkManager::Instance;
        if (session == nullptr) throw std::runtime_error("There is no backend session.");
        auto update = session->UpdateUsername(username);
        co_await update;
        GameSceneManager* navigator = GameSceneManager::Instance;
        // The prompt is one the overlay does not close, so it is closed past that check.
        if (const auto prompt = navigator != nullptr ? navigator->GetScene("set_username") : nullptr) navigator->CloseScene(prompt, false);
        // Not awaited: the loading screen needn't stay up for the boards' delay and reads.
        if (LeaderboardController* board = lifetimeLeaderboardController.Get()) board->Reload().Forget();
        if (LeaderboardController* board = planetLeaderboardController.Get()) board->Reload().Forget();
    } catch (const Network::Client::ApiException& error) {
        // Handled here and not rethrown: the popup is the player's answer, the log line the
        // maintainer's.
        ShowPopup(RefusalText(error.Response));
        Engine::Log::Error("An error occured while setting username! Error: " + error.ToString());
    } catch (...) {
        failure = std::current_exception();
    }
    submitting = false;
    HideLoadingScreen();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Ondara::Panels::Leaderboard::Controller
