/*
 * Runs two HUD badges, each with a coroutine that refreshes it about once a second. The starter
 * packs badge waits for the event manager, then counts down to the end of the event's discount and
 * switches its own object off when the time is up. The turret badge loops for as long as it exists
 * and shows or hides only its content. Both compute the time left from the UTC clock at each tick,
 * so a late or paused tick causes no drift.
 */
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"

#include <cstdio>

#include "Engine/Async/Async.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/World/Animator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::IAP {

namespace {

// An unset or destroyed label is skipped, so the displays work with only some of their references
// filled; SetShown does the same for objects.
void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (Engine::UIText* shown = label.Get()) shown->text = text;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Finds the product by store key, unlike the shop's slots, which go by display name.
void Buy(const char* storeKey) {
    if (Common::PurchasableItemManager* manager = Common::PurchasableItemManager::Instance) {
        manager->BuyItem(&manager->GetPurchasableItem(storeKey));
    }
}

// The result is cut to 63 characters by snprintf, far more than the counters need.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

// Without an event manager or the event, the end becomes MinValue, so the result is far below zero
// and callers treat the offer as over. Reading the event at each call lets a moved end date take
// effect at the next tick.
Engine::TimeSpan SpecialPacksBadgeDisplay::TimeLeft() {
    const SpecialEventManager* events = SpecialEventManager::Instance;
    const auto event = events != nullptr ? events->GetEvent(EVENT_NAME) : nullptr;
    starterPacksEndDate = event != nullptr ? event->DiscountEndDate() : Engine::DateTime::MinValue;
    return Engine::TimeSpan::FromTicks(starterPacksEndDate.Ticks() - Engine::Clock::UtcNow().Ticks());
}

Engine::Task<void> SpecialPacksBadgeDisplay::CheckStarterPacksEventDate() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        // The event cannot be judged before the event manager has initialized; asking earlier
        // could find no event and switch the badge off for good.
        auto started = Engine::Async::WaitUntil(
            [] { return SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize; }, token);
        co_await started;
        if (TimeLeft().Ticks() <= 0) {
            gameObject()->SetActive(false);
            co_return;
        }
        // UpdateEverySecond has no handler of its own, so a cancellation inside it ends up in the
        // catch below.
        auto countdown = UpdateEverySecond();
        co_await countdown;
    } catch (const Engine::OperationCanceledException&) {
    }
}

Engine::Task<void> SpecialPacksBadgeDisplay::UpdateEverySecond() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    Engine::Ref<Engine::GameObject> self(gameObject());
    while (true) {
        // While the badge is hidden the loop sleeps here instead of updating texts nobody sees.
        // The time is read after the wait, so a badge shown again starts with the current value,
        // or closes at once if the offer ended meanwhile.
        if (self.Get() == nullptr || !self.Get()->activeInHierarchy()) {
            auto shown = Engine::Async::WaitUntil([self] { return self.Get() != nullptr && self.Get()->activeInHierarchy(); }, token);
            co_await shown;
        }
        const Engine::TimeSpan left = TimeLeft();
        if (left.Ticks() <= 0) {
            // Leaving the loop is final: activating the object later does not restart the
            // countdown, since only Start launches it.
            gameObject()->SetActive(false);
            co_return;
        }
        UpdateTexts();
        UpdateEventEndDateCounterText(left);
        auto second = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
        co_await second;
    }
}

// Called at each tick, not once, so a change of language or a region code that arrives late shows
// up about a second later.
void SpecialPacksBadgeDisplay::UpdateTexts() {
    const std::string off = Engine::Text::Concat({"50%<br>", LocalizationFacade::GetText("tag_price_off")});
    SetText(specialPacksNotifyBadgeOffText, off);
    SetText(specialPacksOneOffText, off);
    SetText(specialPacksTwoOffText, off);
    const std::string gems = LocalizationFacade::GetText("timetravel_keepgems");
    SetText(specialPackOneGemPriceText, Engine::Text::Concat({"7.000 ", gems}));
    SetText(specialPackTwoGemPriceText, Engine::Text::Concat({"15.000 ", gems}));
    const std::string title = LocalizationFacade::GetText("starter_pack_title");
    SetText(specialPackOneTitleText, Engine::Text::Concat({title, " I"}));
    SetText(specialPackTwoTitleText, Engine::Text::Concat({title, " II"}));
    const std::optional<std::string> region = regionCode ? regionCode() : std::nullopt;
    // The discount amounts are shown for the region "US" alone; an unknown region, including an
    // unset regionCode function, hides them.
    const bool us = region.has_value() && *region == "US";
    SetShown(specialPackOneDiscountAmountText, us);
    SetShown(specialPackTwoDiscountAmountText, us);
}

void SpecialPacksBadgeDisplay::UpdateEventEndDateCounterText(Engine::TimeSpan t) {
    const std::string label = LocalizationFacade::GetText("christmas_pack_time_left");
    // The day part appears only from one full day on: 3,661 seconds give "01:01:01", and 93,784
    // seconds give "1:02:03:04".
    const std::string time = t.Days() <= 0 ? Format("%02d:%02d:%02d", t.Hours(), t.Minutes(), t.Seconds())
                                           : Format("%d:%02d:%02d:%02d", t.Days(), t.Hours(), t.Minutes(), t.Seconds());
    SetText(displayPanelEndDateCounter, Engine::Text::Concat({label, " ", time}));
}

void SpecialPacksBadgeDisplay::OpenSpecialPacks() {
    SetShown(specialPacksUI, true);
    SetShown(blackBackgroundUI, true);
    Analytics::AnalyticsManager::StarterPackEvent.Fire(true, true);
}

void SpecialPacksBadgeDisplay::CloseSpecialPacks() {
    SetShown(specialPacksUI, false);
    SetShown(blackBackgroundUI, false);
}

void SpecialPacksBadgeDisplay::PlayBadgeAnimation() {
    if (Engine::Animator* animator = specialPacksBadgeAnimator.Get()) animator->Play(BADGE_ANIMATION);
}

void SpecialPacksBadgeDisplay::BuySpecialPackOne() { Buy("starterpackone"); }
void SpecialPacksBadgeDisplay::BuySpecialPackTwo() { Buy("starterpacktwo"); }

Engine::Task<void> MeteorTurretBadgeDisplay::UpdateEverySecond() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    Engine::Ref<Engine::GameObject> self(gameObject());
    // Start launches this coroutine directly and forgets it, so the cancellation on destroy has to
    // be caught here.
    try {
        while (true) {
            if (self.Get() == nullptr || !self.Get()->activeInHierarchy()) {
                auto shown = Engine::Async::WaitUntil([self] { return self.Get() != nullptr && self.Get()->activeInHierarchy(); }, token);
                co_await shown;
            }
            const BoostManagement* turret = BoostManagement::Instance;
            const bool running = turret != nullptr && turret->turretBoostNum == BoostManagement::SWITCHED_ON;
            // Only content is switched, because the loop waits while its own object is inactive.
            // Were content that same object, the first hide would stop the loop from ever showing
            // it again.
            SetShown(content, running);
            if (running) {
                // Minutes and seconds only, as the badge has room for.
                const auto left = Engine::TimeSpan::FromTicks(turret->turretSavedTime.Ticks() - Engine::Clock::UtcNow().Ticks());
                SetText(timeRemainingText, Format("%02d:%02d", left.Minutes(), left.Seconds()));
            }
            auto second = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
            co_await second;
        }
    } catch (const Engine::OperationCanceledException&) {
    }
}

void MeteorTurretBadgeDisplay::OpenTurretPanel() { ManagerCalls::OpenScene("turret", 0, true); }

}  // namespace Ondara::IAP
