/*
 * Shows either the collect button's text or a countdown, depending on the time left until the next
 * reward. Start adds a once-a-second loop to the base strip's own coroutine, and each pass asks
 * the manager for the remaining time. Collecting goes through the base strip, which asks the
 * manager and then slides.
 */
#include "LiveOps/Rewards/DailyRewardNotifView.h"

#include <cstdio>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Ondara {

namespace {

using Shop::DailyRewards::DailyRewardsManager;

// Pads to two digits and keeps longer numbers whole: 5 gives "05" and 123 gives "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void DailyRewardNotifView::Start() {
    DailyRewardStripView::Start();
    StartCoroutine(RefreshEverySecond());
}

// NOTIFY makes the manager's Collect fire the notice's analytics event instead of the shop's.
void DailyRewardNotifView::CollectDailyReward() { DailyRewardStripView::CollectDailyReward(DailyRewardsManager::NOTIFY); }

void DailyRewardNotifView::UpdateRemainingTime() {
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    if (manager == nullptr) return;
    const Engine::TimeSpan remaining = manager->GetRemainingTimeToCollect();
    // Before a first collection the last date is MinValue, so the remainder is far below zero and
    // the button shows at once.
    const bool waiting = remaining.Ticks() > 0;
    if (Engine::UIText* button = collectButtonText.Get()) {
        button->gameObject()->SetActive(!waiting);
        button->text = LocalizationFacade::GetText("boosts_button_free");
    }
    if (Engine::UIText* countdown = remainingTimeText.Get()) {
        countdown->gameObject()->SetActive(waiting);
        if (waiting) {
            // Whole hours: a clock set back can leave more than a day to wait.
            const auto hours = static_cast<int>(remaining.Ticks() / Engine::TimeSpan::TICKS_PER_HOUR);
            countdown->text = Engine::Text::Concat({"<color=#545454>", LocalizationFacade::GetText("next_reward"),
                                                    "</color><br><size=36>", TwoDigits(hours), ":",
                                                    TwoDigits(remaining.Minutes()), ":", TwoDigits(remaining.Seconds()), "</size>"});
        }
    }
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(!waiting);
}

Engine::Coroutine DailyRewardNotifView::RefreshEverySecond() {
    while (true) {
        // A hidden notice skips the work; once shown again it catches up on the next pass.
        if (gameObject()->activeInHierarchy()) UpdateRemainingTime();
        auto second = Engine::WaitForSecondsRealtime(1);
        co_await second;
    }
}

}  // namespace Ondara
