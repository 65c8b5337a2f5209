/*
 * Runs the wheel panel's spin accounting and its texts, with the counts and window start times
 * kept in LocalDatabase. On each update the daily allowance is refilled if its window has ended,
 * then the buttons and counters are redrawn from the stored numbers. A click registers two
 * callbacks and starts the manager's turn; the spin is taken off only when the turn ends, after
 * the landed slice has been stored. Claiming then clears that stored slice and has the manager pay
 * it. The count fields mirror the stored keys, so a change to one has to be written to the other.
 */
#include "LiveOps/Wheel/WheelOfFortunePanelDisplay.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/SpecialEvents/EventCountdownText.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/Wheel/WheelMath.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"

namespace Ondara::WheelOfFortune {

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Storage::LocalData;
using Storage::LocalDatabase;

void PlaySound(const std::string& name) {
    if (GameSoundManager::Instance != nullptr) GameSoundManager::Instance->PlayTheSound(name, false, 0.05f, 0);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

WheelOfFortuneManager* Manager() { return WheelOfFortuneManager::Instance; }

bool IsSpinning() { return Manager() != nullptr && Manager()->IsSpinning(); }

// A window's length in hours as remote configuration set it; a bad value opens no window.
double Hours(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

// Falls back to 24 hours when there is no manager; a configured value that is zero, negative or
// not finite becomes 0, and the window then ends at the moment it started.
double DailyHours() { return Hours(Manager() != nullptr ? Manager()->FreeDailyCooldownInHours : 24); }
double ExtraHours() { return Hours(Manager() != nullptr ? Manager()->FreeDailyExtraSpinCooldownInHours : 24); }

// When a window that started at `from` ends; none when the stored date says nothing usable.
std::optional<DateTime> WindowEnd(const std::string& stored, double hours) {
    // A start of 10:00 with 24 hours ends at 10:00 the next day. An unreadable text gives nullopt,
    // which the callers treat as no window running.
    DateTime from;
    if (!Engine::Text::TryParseInvariantDate(stored, from)) return std::nullopt;
    try {
        return from.AddHours(hours);
    } catch (const std::out_of_range&) {
        // A length too large for the date range counts as a window that is still running, instead
        // of letting the exception escape into the per-frame update.
        return DateTime::MaxValue;
    }
}

// "dd:hh:mm:ss" for a window longer than a day, else "hh:mm:ss".
std::string TimeLeft(TimeSpan left, bool withDays) {
    using SpecialEvents::TwoDigits;
    const std::string clock = Engine::Text::Concat({TwoDigits(left.Hours()), ":", TwoDigits(left.Minutes()), ":", TwoDigits(left.Seconds())});
    // withDays comes from the window's full length, not from what is left, so the format does not
    // change during a countdown. With 90 minutes left, a 48-hour window shows 00:01:30:00 and a
    // 24-hour one 01:30:00.
    return withDays ? Engine::Text::Concat({TwoDigits(left.Days()), ":", clock}) : clock;
}

}  // namespace

void WheelOfFortunePanelDisplay::Start() {
    // Loads the amounts before started is set, because FreeSpinAmount switches from the manager's
    // value to the loaded field once it is true.
    SetSpinCounts();
    SpinEvent();
    SetSpecialTexts();
    started = true;
}

void WheelOfFortunePanelDisplay::Update() {
    const auto* locale = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
    currentLocale = locale != nullptr ? locale->code : "";
    // Must run before UpdateExtraSpinButton, which reads the daily count back from the store; in
    // this order a refill shows in the same frame.
    CanCollectFreeDailySpin();
    UpdateExtraSpinButton();
    DisableClosePanelWhileSpinning();
}

int WheelOfFortunePanelDisplay::FreeSpinAmount() const {
    // The badge loop can ask before Start, when the field is still 0; using it then would store a
    // refill of zero spins.
    if (started) return freeSpinAmount;
    return Manager() != nullptr ? WheelMath::WholeSpins(Manager()->freeDailySpinAmount) : 0;
}

std::string WheelOfFortunePanelDisplay::ExtraSpinCounter() const {
    return Engine::Text::Concat({LocalizationFacade::GetText("wheel_extra_spin"), " ", std::to_string(freeExtraSpinNum), "/",
                                 std::to_string(freeExtraSpinAmount)});
}

void WheelOfFortunePanelDisplay::SetSpinCounts() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    freeSpinNum = store->GetInt(LocalData::WheelDailySpinNum);
    freeExtraSpinNum = store->GetInt(LocalData::WheelExtraSpinNum);
    spinCount = store->GetInt(LocalData::WheelSpinNum);
    if (const WheelOfFortuneManager* manager = Manager()) {
        freeSpinAmount = WheelMath::WholeSpins(manager->freeDailySpinAmount);
        freeExtraSpinAmount = WheelMath::WholeSpins(manager->freeDailyExtraSpinAmount);
    }
    // Needs freeExtraSpinAmount from just above, since it is both the refill and the total shown
    // in the counter.
    SetExtraSpinCount();
}

void WheelOfFortunePanelDisplay::SetExtraSpinCount() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const std::optional<DateTime> end = WindowEnd(store->GetString(LocalData::WheelSpinSavedTime), ExtraHours());
    // While the window runs, the stored count stands and only the label is written. With no usable
    // date, or an ended window, the code falls through to the refill.
    if (end.has_value() && *end > Engine::Clock::LocalNow()) {
        SetText(extraSpinCounterText, Engine::Text::Concat({LocalizationFacade::GetText("wheel_extra_spin"), " ",
                                                            std::to_string(store->GetInt(LocalData::WheelExtraSpinNum)), "/",
                                                            std::to_string(freeExtraSpinAmount)}));
        return;
    }
    // The only refill of the ad spins: at most once per scene load.
    freeExtraSpinNum = freeExtraSpinAmount;
    store->Set(LocalData::WheelExtraSpinNum, freeExtraSpinNum);
}

void WheelOfFortunePanelDisplay::SpinEvent() {
    // The listener keeps a Ref and resolves it on each click, so it does nothing once Get returns
    // null.
    Engine::Ref<WheelOfFortunePanelDisplay> self(this);
    if (spinButton) {
        spinButton->onClick.AddListener([self] {
            if (WheelOfFortunePanelDisplay* panel = self.Get()) panel->OnSpinClicked();
        });
    }
}

void WheelOfFortunePanelDisplay::SetSpecialTexts() {
    // The figures 15, 6K and 30% are fixed text; only the words around them are localized, so a
    // change to the pack's contents needs an edit here.
    SetText(specialPackDescription1Text, Engine::Text::Concat({"15 ", LocalizationFacade::GetText("wheel_spins")}));
    SetText(specialPackDescription2Text, Engine::Text::Concat({"6K ", LocalizationFacade::GetText("timetravel_keepgems")}));
    SetText(specialPackDescription3Text, LocalizationFacade::GetText("solarpanel_header"));
    SetText(specialPackDiscountText, Engine::Text::Concat({"30%<br>", LocalizationFacade::GetText("tag_price_off")}));
}

void WheelOfFortunePanelDisplay::CanCollectFreeDailySpin() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const std::string stored = store->GetString(LocalData::WheelSpinDailySavedTime);
    DateTime saved;
    if (Engine::Text::TryParseInvariantDate(stored, saved)) {
        freeSpinDailySavedTime = saved;
        const double hours = DailyHours();
        const std::optional<DateTime> end = WindowEnd(stored, hours);
        const DateTime now = Engine::Clock::LocalNow();
        if (end.has_value() && *end > now) {
            // The countdown waits until the free spins are used up. With two a day, the first spin
            // starts the window but the label stays as it was until the second is spent.
            if (freeSpinNum <= 0) {
                SetText(freeDailyCounterText,
                        Engine::Text::Concat({LocalizationFacade::GetText("wheel_free_daily"), " ", TimeLeft(*end - now, hours > 24)}));
            }
            canCollectSpin = false;
            return;
        }
    }
    SetText(freeDailyCounterText, LocalizationFacade::GetText("wheel_free_daily"));
    // Repeats on each call while no window runs, harmlessly, because it sets the full amount
    // instead of adding to it. It stops once DecreaseDailySpin stores a start time.
    freeSpinNum = FreeSpinAmount();
    store->Set(LocalData::WheelDailySpinNum, freeSpinNum);
    canCollectSpin = true;
}

void WheelOfFortunePanelDisplay::UpdateExtraSpinButton() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const int pool = store->GetInt(LocalData::WheelSpinNum);
    const int daily = store->GetInt(LocalData::WheelDailySpinNum);
    // Takes the pool from the store again, so spins written there by other code become spendable
    // on the next frame.
    spinCount = pool;
    const bool spinning = IsSpinning();
    SetInteractable(extraSpinButton, freeExtraSpinNum > 0 && !spinning);
    SetInteractable(activeSpecialPackButton, !spinning);
    SetInteractable(buySpecialPackButton, !spinning);
    SetText(spinCountText, std::to_string(pool + daily));
    UpdateExtraSpinCount();
    if (pool + daily > 0) {
        Show(activeSpinButton, true);
        Show(disabledSpinButton, false);
    } else if (!spinning) {
        Show(activeSpinButton, false);
        Show(disabledSpinButton, true);
    }
    if (Engine::Image* image = adImage.Get()) {
        const bool premium = GalaxyClubSubscriptionManager::IsPremiumActiveNow();
        // Without premium the ad icon shows regardless of the count; with premium the icon depends
        // on whether any extra spins remain.
        image->sprite = !premium ? adIcon : freeExtraSpinNum > 0 ? premiumIcon : disabledPremiumIcon;
    }
}

void WheelOfFortunePanelDisplay::UpdateExtraSpinCount() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const double hours = ExtraHours();
    const std::optional<DateTime> end = WindowEnd(store->GetString(LocalData::WheelSpinSavedTime), hours);
    const DateTime now = Engine::Clock::LocalNow();
    // An ended window only brings the counter back, with the count as it stands; nothing is
    // refilled here.
    if (!end.has_value() || *end < now) {
        SetText(extraSpinCounterText, ExtraSpinCounter());
        return;
    }
    // With spins remaining, the label keeps the counter text that SetExtraSpinCount or
    // GiveExtraSpin wrote, and the countdown starts at zero.
    if (freeExtraSpinNum > 0) return;
    SetText(extraSpinCounterText, TimeLeft(*end - now, hours > 24));
}

void WheelOfFortunePanelDisplay::DisableClosePanelWhileSpinning() { SetInteractable(closePanelButton, !IsSpinning()); }

void WheelOfFortunePanelDisplay::OnSpinClicked() {
    WheelOfFortuneManager* manager = Manager();
    // Both kinds of spin count, and nothing is deducted here. The manager must also be able to
    // spin, because the button disabled below is enabled again only by OnSpinEnded.
    if (spinCount + freeSpinNum <= 0 || manager == nullptr || !manager->CanSpin() || manager->IsSpinning()) {
        PlaySound("lowfunds");
        return;
    }
    SetInteractable(spinButton, false);
    Engine::Ref<WheelOfFortunePanelDisplay> self(this);
    // Both callbacks are set before Spin so they are in place when the turn begins. The manager
    // holds one of each, so registering on every click replaces the old ones instead of piling up.
    manager->OnSpinStart([self] {
        if (WheelOfFortunePanelDisplay* panel = self.Get()) panel->PlaySpinAnimations();
    });
    manager->OnSpinEnd([self](const WheelSlice& slice) {
        if (WheelOfFortunePanelDisplay* panel = self.Get()) panel->OnSpinEnded(slice);
    });
    manager->Spin();
}

void WheelOfFortunePanelDisplay::PlaySpinAnimations() {
    if (Engine::Animator* button = spinButtonAnimationController.Get()) button->Play("SpinButtonPressAnim");
    if (Engine::Animator* wheel = spinAnimationController.Get()) wheel->Play("WheelSpinAnim");
}

void WheelOfFortunePanelDisplay::OnSpinEnded(const WheelSlice& slice) {
    rewardedIndex = slice;
    OpenRewardClaimPanel(slice);
    // The landed slice is kept until it is claimed, so a spin spent here is never lost.
    if (WheelOfFortuneManager* manager = Manager()) manager->StorePendingSlice(slice);
    // The choice is made when the turn ends: a remaining daily spin goes first, and the pool is
    // touched only when there is none.
    if (freeSpinNum > 0) {
        DecreaseDailySpin();
    } else {
        DecreaseSpin();
    }
    SetInteractable(spinButton, true);
}

void WheelOfFortunePanelDisplay::OpenRewardClaimPanel(const WheelSlice& slice) {
    Show(rewardClaimPanel, true);
    if (Engine::Image* icon = rewardIcon.Get()) icon->sprite = slice.sliceIcon;
    const WheelOfFortuneManager* manager = Manager();
    const WheelSliceView* view = manager != nullptr ? manager->SliceViewAt(slice.Index) : nullptr;
    // Copies the text from the slice drawn on the wheel, so the claim shows the same amount the
    // player saw; without a view or label it is left empty.
    SetText(rewardAmountText, view != nullptr && view->rewardAmount ? view->rewardAmount->text : "");
    SetText(rewardDescriptionText, LocalizationFacade::GetText(slice.sliceDescription));
}

void WheelOfFortunePanelDisplay::CloseRewardClaimPanel() { Show(rewardClaimPanel, false); }

void WheelOfFortunePanelDisplay::GiveRewardedIndex() {
    if (rewardedIndex.has_value()) {
        const WheelSlice slice = *rewardedIndex;
        // Emptied before paying, so a second press on the claim button finds nothing and only
        // closes the panel.
        rewardedIndex.reset();
        if (WheelOfFortuneManager* manager = Manager()) {
            // Cleared before the reward is given, so a slice that is being paid no longer counts
            // as pending.
            manager->ClearPendingSlice();
            manager->GiveReward(slice);
        }
    }
    CloseRewardClaimPanel();
}

void WheelOfFortunePanelDisplay::SetDailyTime() {
    freeSpinDailySavedTime = Engine::Clock::LocalNow();
    if (LocalDatabase* store = LocalDatabase::Instance) {
        store->Set(LocalData::WheelSpinDailySavedTime, Engine::Text::FormatInvariantDate(freeSpinDailySavedTime));
    }
}

void WheelOfFortunePanelDisplay::DecreaseDailySpin() {
    freeSpinNum -= 1;
    // Starts the window anew on each daily spin. Without a stored time, the next
    // CanCollectFreeDailySpin would refill the spin just spent.
    SetDailyTime();
    if (freeSpinNum <= 0) freeSpinNum = 0;
    if (LocalDatabase* store = LocalDatabase::Instance) store->Set(LocalData::WheelDailySpinNum, freeSpinNum);
}

void WheelOfFortunePanelDisplay::DecreaseSpin() {
    spinCount = std::max(spinCount - 1, 0);
    if (LocalDatabase* store = LocalDatabase::Instance) store->Set(LocalData::WheelSpinNum, spinCount);
}

void WheelOfFortunePanelDisplay::ExtraSpinRewardADTrigger() {
    // Only requests the ad; the spin itself is added by GiveExtraSpin.
    if (RewardedAdManager* ads = RewardedAdManager::Instance) ads->ShowRewardedAd(RewardedAdType::WheelOfFortune);
}

void WheelOfFortunePanelDisplay::GiveExtraSpin() {
    // An ad watched after the window's spins are used up grants nothing.
    if (freeExtraSpinNum <= 0) return;
    const DateTime now = Engine::Clock::LocalNow();
    // The time only moves forward, and each granted ad restarts the window: ads at 10:00 and 11:00
    // with a 24-hour window end it at 11:00 the next day.
    if (freeSpinSavedTime < now) freeSpinSavedTime = now;
    // Fired before the count drops, so the event carries the spins left including this one: 3 for
    // the first of three.
    Analytics::AnalyticsManager::WheelOfFortuneAdWatchEvent.Fire(freeExtraSpinNum);
    freeExtraSpinNum -= 1;
    spinCount += 1;
    SetText(extraSpinCounterText, ExtraSpinCounter());
    if (LocalDatabase* store = LocalDatabase::Instance) {
        store->Set(LocalData::WheelExtraSpinNum, freeExtraSpinNum);
        store->Set(LocalData::WheelSpinNum, spinCount);
        store->Set(LocalData::WheelSpinSavedTime, Engine::Text::FormatInvariantDate(freeSpinSavedTime));
    }
}

void WheelOfFortunePanelDisplay::BuyJumpStartXMasPack() { EventProductSeam::Buy("jumpstartxmaspack"); }

}  // namespace Ondara::WheelOfFortune
