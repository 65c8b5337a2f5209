/*
 * Keeps the player's own row current and asks for a username while there is none. Reload takes a
 * new entry and sets place, flag and name; Update then refreshes the score and runs the prompt
 * check each frame. The check stays idle until the first Reload has stored an entry. The account
 * is read through a callback each time, so a newly chosen name stops the prompt at the next check,
 * but appears in the row only at the next Reload.
 */
#include "Interface/Leaderboards/PlayerColumnDisplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Interface/Leaderboards/FlagController.h"

namespace Ondara::Panels::Leaderboard {

namespace {

bool IsBlank(const std::optional<std::string>& text) {
    // An empty text counts as blank too, as all_of is true on no characters. The unsigned char
    // matters: isspace is undefined for negative values.
    return !text || std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// The place as a whole number: out-of-range rankings saturate instead of wrapping.
long long Place(double ranking) {
    // NaN passes through clamp, and casting it to an integer is undefined, so it is shown as place
    // 1.
    if (std::isnan(ranking)) return 1;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // 4.7 becomes 4 and shows as 5. The 1 is added as long long, so the upper limit gives
    // 2147483648 without overflow.
    return static_cast<long long>(std::clamp(std::trunc(ranking), low, high)) + 1;
}

}  // namespace

std::optional<PlayerColumnDisplay::Account> PlayerColumnDisplay::CurrentAccount() const {
    // Calling an empty std::function throws, so an unset callback counts as no account.
    return account ? account() : std::nullopt;
}

void PlayerColumnDisplay::FindPrompt() {
    // The scene is looked up until it is found, then kept.
    if (setUsernameScene == nullptr && GameSceneManager::Instance != nullptr) {
        setUsernameScene = GameSceneManager::Instance->GetScene("set_username");
    }
}

void PlayerColumnDisplay::Reload(const Model::LeaderboardUser& row) {
    user = row;
    if (Engine::UIText* text = rankingText.Get()) text->text = std::to_string(Place(row.Ranking));
    const std::optional<Account> own = CurrentAccount();
    std::optional<std::string> region;
    bool hasRegion = false;
    // The account's region wins over the one in the ranked entry; with neither, the flag is
    // hidden.
    if (own && own->Region) {
        region = own->Region;
        hasRegion = true;
    } else if (row.Region) {
        region = row.Region;
        hasRegion = true;
    }
    if (Engine::Image* flag = flagImage.Get()) {
        if (hasRegion && Controller::FlagController::Instance != nullptr) {
            flag->sprite = Controller::FlagController::Instance->GetFlagSprite(region);
        }
        flag->gameObject()->SetActive(hasRegion);
    }
    ReloadScoreLocally();
    FindPrompt();
    if (!own || IsBlank(own->Username)) return;
    Engine::UIText* text = playerNameText.Get();
    // Left in place, the component could write the guest text over the name at a language change.
    if (text == nullptr) return;
    // The guest text followed the language; a name does not.
    if (auto* guest = text->gameObject()->GetComponent<Localization::Display::LocalizationComponent>()) Engine::Destroy(guest);
    text->text = Model::ShownUsername(own->Username);
}

void PlayerColumnDisplay::ReloadScoreLocally() {
    Engine::UIText* text = scoreText.Get();
    if (text == nullptr) return;
    switch (scoreType) {
        case Model::ScoreType::LIFETIME_EARNING: {
            const double value = StatsManager::Instance != nullptr ? StatsManager::Instance->lifetimeEarnings : 0;
            text->text = MoneyString::Instance().MoneyJustString(value, 4);
            return;
        }
        case Model::ScoreType::MONEY_PER_SECOND: {
            const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyPerSec : 0;
            text->text = MoneyString::Instance().MoneyJustString(value, 4);
            return;
        }
    }
    // Reached only when scoreType holds a value outside the enum, as both cases return.
    text->text = "";
}

void PlayerColumnDisplay::CheckUsername() {
    if (!user) return;
    const std::optional<Account> own = CurrentAccount();
    if (own && !IsBlank(own->Username)) return;
    FindPrompt();
    GameSceneManager* navigator = GameSceneManager::Instance;
    // A row on the hidden board must not open the prompt.
    if (setUsernameScene == nullptr || navigator == nullptr || !gameObject()->activeInHierarchy()) return;
    const float now = Engine::Time::time();
    // The time is renewed each frame while the prompt is visible, so the wait runs from its
    // closing: last seen at 100, it may open again at 120.
    if (setUsernameScene->isOpen || setUsernameScene->isSliding) {
        promptPacing->lastShown = now;
        return;
    }
    // Asking again at once would keep the player from the boards.
    if (promptPacing->lastShown && now - *promptPacing->lastShown < PROMPT_AGAIN_SECONDS) return;
    navigator->OpenScene(setUsernameScene, false);
}

void PlayerColumnDisplay::Update() {
    ReloadScoreLocally();
    CheckUsername();
}

}  // namespace Ondara::Panels::Leaderboard
