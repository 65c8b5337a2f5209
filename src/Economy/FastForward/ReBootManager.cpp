/*
 * Runs a ladder of three fast-forward claims, worth 60, 120 and 240 minutes of income, followed by
 * a cooldown. rebootSitu holds the place on the ladder: PortalOkButton shows an ad, the reward
 * handler calls DoLastReboot to open the claim panel, and ApplyAstronautAndMoney pays and moves
 * one step up or starts the cooldown. SituDecider writes the texts, ends the cooldown once
 * savedTime has passed and stores the state. While a panel is open, Update drives it through
 * RefreshPanel.
 */
#include "Economy/FastForward/ReBootManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Economy/Colonies/ColonyArrivals.h"
#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/BoostButtonsView.h"
#include "Economy/Views/PushNotificationView.h"
#include "Economy/Views/TurretView.h"
#include "Foundation/Views/PremiumView.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/World/Animator.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

namespace {

using Storage::LocalData;
using UI::Helpers::NumberFormatType;

constexpr double MAX_CLONE_SECONDS = 1e9;
// Upper limit of updates in one count. It matches the division by 100 in CountUpToNumber, whose
// step is at least a hundredth of the gap.
constexpr int COUNT_STEPS = 100;

std::string MoneyText(double value) { return MoneyString::Instance().Format(value, NumberFormatType::TYPE_21); }
std::string AstronautText(double value) { return MoneyString::Instance().MoneyJustString(value, 95); }
std::string HourAbbreviation() { return LocalizationFacade::GetText("countdown_hour_ab"); }

// Play restarts a state; the refresh asks every frame, so only a change of state plays.
void PlayState(const Engine::Ref<Engine::Animator>& animator, const std::string& state) {
    if (Engine::Animator* a = animator.Get(); a != nullptr && a->currentState() != state) a->Play(state);
}

// A neutral factor of 1 stands in while there is no epic research manager.
double PortalWorth() { return EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->pIncreasePortalWorth : 1; }

// "AstronautFrequency" reading as 0 is replaced by 10000 before a claim is worked out.
void RepairCloneFrequencyKey() {
    // The limit is the smallest normal positive float, so this is a test for zero that also
    // catches tiny leftovers of either sign.
    if (std::abs(ReadStoredDouble(LocalData::AstronautFrequency, MAX_CLONE_SECONDS)) < std::numeric_limits<float>::min()) {
        KeyStore().SetDouble(LocalData::AstronautFrequency, 10000);
    }
}

}  // namespace

// A fixed part plus income over the whole time, with the portal factor on the income alone. For 60
// minutes at 10 money per second and a factor of 1 this is 100 + 36000 = 36100; without a wallet
// the fixed 100 remains.
double ReBootManager::MoneyEarnCalculator(double minutes) const {
    const double income = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyPerSec : 0;
    return minutes * 100 / 60 + (minutes * 60 * income) * PortalWorth();
}

// A fixed part plus half an astronaut per clone cycle, the latter times the portal factor. For 60
// minutes with a clone every 40 seconds this is 250 + 90 * 0.5 = 295. Though const, the method may
// write to the key store through the repair; the cycle length itself is taken from the wallet.
double ReBootManager::AstronautEarnCalculator(double minutes) const {
    RepairCloneFrequencyKey();
    const float cloneSeconds = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->cloneFrequency : 0;
    // No cloning yet (frequency 0): no clones, never an infinite count.
    const float clones = cloneSeconds > 0 ? std::nearbyint(static_cast<float>(minutes * 60) / cloneSeconds) : 0.0f;
    return minutes * 250 / 60 + clones * 0.5 * PortalWorth();
}

void ReBootManager::Awake() {
    // The handler looks up Instance when the reward arrives instead of capturing this, so a reward
    // that comes while there is no manager does nothing.
    RewardedAdManager::SetRewardHandler(RewardedAdType::Reboot, [] {
        if (Instance != nullptr) Instance->DoLastReboot();
    });
}

void ReBootManager::Start() {
    auto& store = KeyStore();
    isFirstTime = store.GetInt(LocalData::FirstTimeBoot);
    const std::string stored = store.GetString(LocalData::RebootTime);
    // A missing or unreadable time is replaced by the present one. The cooldown then counts as
    // over, and a manager that is cooling down moves to the first step at its next SituDecider.
    if (stored.empty() || !Engine::Text::TryParseBinaryDate(stored, savedTime)) {
        savedTime = Engine::Clock::UtcNow();
        store.Set(LocalData::RebootTime, Engine::Text::FormatBinaryDate(savedTime));
    }
    // The clamp pulls a stored number from outside the ladder back to its nearest end. A 0, which
    // the last claim leaves behind, is turned into the cooldown state, the one in which
    // SituDecider checks the clock.
    rebootSitu = std::clamp(store.GetInt(LocalData::RebootSitu), 0, LAST_STEP);
    if (rebootSitu == 0) rebootSitu = COOLING_DOWN;
    Invoke([this] { SituDecider(); }, 0.2f);
}

// The work is tied to visible panels, so with them closed the end of the cooldown is noticed when
// one is opened again. If both the tab and the info panel are open, SituDecider runs twice in the
// frame.
void ReBootManager::Update() {
    if (rebootSceneObj && rebootSceneObj->activeInHierarchy()) {
        RefreshPanel(rebootButton, rebootButtonImage, fastForwardAdIcon, true);
    } else {
        // Forgetting the shown amounts while the tab is closed makes the current row count up from
        // zero when it is opened again.
        lastCountedTo.fill(0);
    }
    if (rebootInfoPanel && rebootInfoPanel->activeInHierarchy()) RefreshPanel(rebootInfoButton, rebootNotifButtonImage, fastForwardInfoAdIcon, false);
    if (fastForwardClaimPanel && fastForwardClaimPanel->activeInHierarchy()) SetAnimationStates();
}

void ReBootManager::RefreshPanel(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::GameObject>& buttonImage,
                                 const Engine::Ref<Engine::GameObject>& adIcon, bool tab) {
    // Taken before SituDecider runs, so when that call ends the cooldown, the button and icons
    // follow at the next refresh.
    const bool claimable = rebootSitu != COOLING_DOWN;
    if (button) button->SetInteractable(claimable);
    UiWrite::SetSprite(buttonImage, claimable ? activeButtonImage : disabledButtonImage);
    const bool premium = PremiumView::PremiumActive();
    if (tab) {
        // Premium players see an enabled or a disabled icon depending on the state, others see the
        // ad icon in both cases.
        UiWrite::SetSprite(adIcon, !premium ? fastForwardAdIconSprite : claimable ? fastForwardPremiumIconSprite : fastForwardPremiumDisabledIconSprite);
    } else {
        UiWrite::SetSprite(adIcon, premium ? fastForwardInfoPremiumIconSprite : fastForwardInfoAdIconSprite);
    }
    SituDecider();
    // After the last claim the state is 0, which SituDecider has no case for. Turning it into the
    // cooldown state lets the next refresh show the remaining time.
    if (rebootSitu == 0) rebootSitu = COOLING_DOWN;
    SetAnimationStates();
}

void ReBootManager::ShowStepClock(const std::string& tail, const std::string& clock) {
    UiWrite::SetSprite(clockTailImage, tail);
    UiWrite::SetSprite(clockIconImage, clock);
}

void ReBootManager::SetChecks(const std::string& oneHour, const std::string& twoHours, const std::string& fourHours) {
    UiWrite::SetSprite(checkImage1H, oneHour);
    UiWrite::SetSprite(checkImage2H, twoHours);
    UiWrite::SetSprite(checkImage4H, fourHours);
}

// The step's distance from FIRST_STEP indexes both tables and is the claim panel's travel state,
// so the ladder and the tables must have the same length. The third names belong to the 240-minute
// step.
void ReBootManager::SetAnimationStates() {
    static const std::string CLOCK_STATES[3] = {"FFClock1Animation", "FFClock2Animation", "FFClock3Animation"};
    static const std::string HOURS_STATES[3] = {"OneHoursAnimation", "TwoHoursAnimation", "ThreeHoursAnimation"};
    if (rebootSitu == COOLING_DOWN) {
        PlayState(fastForwardClockAnim, "Empty");
        PlayState(fastForwardHoursAnim, "Empty");
    } else if (rebootSitu >= FIRST_STEP && rebootSitu <= LAST_STEP) {
        const int step = rebootSitu - FIRST_STEP;
        if (Engine::Animator* claim = fastForwardClaimPanelAnim.Get()) claim->SetInteger(TravelState, step);
        PlayState(fastForwardClockAnim, CLOCK_STATES[step]);
        PlayState(fastForwardHoursAnim, HOURS_STATES[step]);
    }
}

// The claim panel's texts are written in either case. The info panel's are left alone when
// infoPanelToo is false, so that the counts started by ApplyAstronautAndMoney are not overwritten
// while that panel is open.
void ReBootManager::ShowStepAmounts(double minutes, bool infoPanelToo) {
    const double money = MoneyEarnCalculator(minutes);
    const double astronauts = AstronautEarnCalculator(minutes);
    if (infoPanelToo) {
        UiWrite::SetText(rebootInfoPanelAstronautText, AstronautText(astronauts));
        UiWrite::SetText(rebootInfoPanelMoneyText, MoneyText(money));
    }
    UiWrite::SetText(rebootClaimAstronautAmountText, AstronautText(astronauts));
    UiWrite::SetText(rebootClaimMoneyAmountText, MoneyText(money));
}

// More than a display routine: besides writing the texts it makes the move from cooldown to first
// step and stores the state, so it has to run for the ladder to reopen.
void ReBootManager::SituDecider() {
    const std::string hour = HourAbbreviation();
    UiWrite::SetText(descriptionText, LocalizationFacade::GetText("fastforward_3times"));
    UiWrite::SetText(rebootOneHourText, "1" + hour);
    UiWrite::SetText(rebootTwoHourText, "2" + hour);
    UiWrite::SetText(rebootThreeHourText, "4" + hour);

    constexpr double STEP_MINUTES[3] = {60, 120, 240};
    // A list with fewer than three lines is allowed; the missing rows are skipped.
    for (std::size_t row = 0; row < 3 && row < rebootLineList.size(); ++row) {
        const double astronauts = AstronautEarnCalculator(STEP_MINUTES[row]);
        const double money = MoneyEarnCalculator(STEP_MINUTES[row]);
        const RebootLineModel& line = rebootLineList[row];
        // The row of the current step counts up to its amounts, the others show theirs directly.
        // Each row has two slots in lastCountedTo, astronauts first: row 1 uses slots 2 and 3.
        if (rebootSitu == static_cast<int>(row) + FIRST_STEP) {
            const int index = static_cast<int>(row) * 2;
            // A gap of 1 or less starts no count. CountUpToNumber stops at the same distance, so a
            // settled amount stays still until the income changes.
            if (std::abs(astronauts - lastCountedTo[row * 2]) > 1) StartCoroutine(CountUpToNumber(astronauts, line.astronautText, true, index, -1));
            if (std::abs(money - lastCountedTo[row * 2 + 1]) > 1) StartCoroutine(CountUpToNumber(money, line.moneyText, false, index + 1, -1));
        } else {
            UiWrite::SetText(line.astronautText, AstronautText(astronauts));
            UiWrite::SetText(line.moneyText, MoneyText(money));
        }
    }

    const bool infoOpen = rebootInfoPanel && rebootInfoPanel->activeInHierarchy();
    switch (rebootSitu) {
        case COOLING_DOWN: {
            const Engine::DateTime now = Engine::Clock::UtcNow();
            if (savedTime > now) {
                const Engine::TimeSpan left = savedTime - now;
                // Pads to two digits, so 7 becomes "07".
                auto two = [](int value) { return Engine::Text::Concat({value < 10 ? "0" : "", std::to_string(value)}); };
                UiWrite::SetText(descriptionText, LocalizationFacade::GetText("prestige_timebackin") + " " + two(left.Hours()) + hour + " " +
                                                      two(left.Minutes()) + LocalizationFacade::GetText("countdown_minute_ab") + " " +
                                                      two(left.Seconds()) + LocalizationFacade::GetText("countdown_second_ab"));
                SetChecks(activeCheckSprite, activeCheckSprite, activeCheckSprite);
            } else {
                // The one move from cooldown to the ladder. The three checks are cleared with it,
                // because the later steps set theirs only as they are reached.
                rebootSitu = FIRST_STEP;
                SetChecks(disabledCheckSprite, disabledCheckSprite, disabledCheckSprite);
            }
            break;
        }
        case 2:
            UiWrite::SetText(rebootInfoPanelHoursText, "1" + hour);
            UiWrite::SetFontSize(rebootInfoPanelHoursText, ONE_HOUR_FONT_SIZE);
            ShowStepClock(tail1HSprite, clock1HSprite);
            UiWrite::SetText(rebootNotifTimeText, "1" + hour);
            ShowStepAmounts(60, true);
            break;
        case 3:
            UiWrite::SetSprite(checkImage1H, activeCheckSprite);
            // With the info panel open, its heading has to keep the step just claimed:
            // ApplyAstronautAndMoney reads that text to choose what comes next, and
            // ChangeFastForwardHoursText then moves it on.
            if (!infoOpen) {
                UiWrite::SetText(rebootInfoPanelHoursText, "2" + hour);
                UiWrite::SetFontSize(rebootInfoPanelHoursText, TWO_HOURS_FONT_SIZE);
            }
            ShowStepClock(tail2HSprite, clock2HSprite);
            UiWrite::SetText(rebootNotifTimeText, "2" + hour);
            ShowStepAmounts(120, !infoOpen);
            break;
        case 4:
            UiWrite::SetSprite(checkImage1H, activeCheckSprite);
            UiWrite::SetSprite(checkImage2H, activeCheckSprite);
            if (!infoOpen) {
                UiWrite::SetText(rebootInfoPanelHoursText, "4" + hour);
                UiWrite::SetFontSize(rebootInfoPanelHoursText, FOUR_HOURS_FONT_SIZE);
            }
            ShowStepClock(tail4HSprite, clock4HSprite);
            UiWrite::SetText(rebootNotifTimeText, "4" + hour);
            ShowStepAmounts(240, !infoOpen);
            // This text is a literal, while the payout uses LAST_STEP_GEMS. Change the two
            // together.
            UiWrite::SetText(rebootClaimGemAmountText, "15");
            break;
        default:
            break;
    }
    // Runs at the end of every call, also when the state has not changed.
    KeyStore().Set(LocalData::RebootSitu, rebootSitu);
}

// Only asks for the ad. Nothing is paid or advanced here; that waits for the reward. The button
// does nothing while no ad is ready, while a reward effect is playing or when the state is off the
// ladder.
void ReBootManager::PortalOkButton() {
    const RewardEffectView* effect = RewardEffectView::Instance;
    if (!RewardedAdManager::AdReady() || (effect != nullptr && effect->IsActive())) return;
    if (rebootSitu < FIRST_STEP || rebootSitu > LAST_STEP) return;
    RewardedAdManager::Instance->ShowRewardedAd(RewardedAdType::Reboot);
}

// The state at the moment the reward arrives decides the step. The ladder does not move yet:
// rebootSitu stays as it is until the claim is applied, which needs the same value for its own
// check.
void ReBootManager::DoLastReboot() {
    using Analytics::AnalyticsManager;
    switch (rebootSitu) {
        case 4:
            ThreeHoursReboot();
            // Gems belong to the last step alone; the claim sets the amount back to 0 afterwards,
            // so the next round's earlier steps carry none.
            willAddedGemVault = LAST_STEP_GEMS;
            AnalyticsManager::RebootThreeEvent.Fire(true, true);
            ManagerCalls::Notify("fastforwardwarning", false);
            break;
        case 3:
            TwoHoursReboot();
            AnalyticsManager::RebootTwoEvent.Fire(true, true);
            break;
        case 2:
            OneHourReboot();
            AnalyticsManager::RebootOneEvent.Fire(true, true);
            break;
        default:
            return;  // cooling down: a late reward pays nothing
    }
    KeyStore().IncreaseInt(LocalData::RebootCounter, 1);
    if (fastForwardClaimPanel) fastForwardClaimPanel->SetActive(true);
}

// The amounts are fixed here, so income that changes while the claim panel is open does not alter
// the payout. A second call replaces them and does not add to them.
void ReBootManager::PrepareClaim(double minutes) {
    claimPending = true;
    willAddedMoney = MoneyEarnCalculator(minutes);
    willAddedAstronaut = AstronautEarnCalculator(minutes);
}

void ReBootManager::ApplyAstronautAndMoney() {
    // A second tap on the claim button, or one without a watched ad, pays nothing and keeps the ladder.
    if (!claimPending || rebootSitu < FIRST_STEP || rebootSitu > LAST_STEP) return;
    // Cleared before anything is paid, so a repeated call stops at the check above.
    claimPending = false;
    // Built before the state moves on, so the payout is recorded under the step that was claimed.
    const Analytics::ResourceSource source("fastforward", std::to_string(rebootSitu));
    if (RewardEffectView* effect = RewardEffectView::Instance) {
        effect->GiveMoneyWithAnimation(willAddedMoney, {0, 0, 0}, source);
        effect->GiveGemWithAnimation(willAddedGemVault, {0, 0, 0}, source, false);
    }
    ManagerCalls::PlaySound("news1");
    willAddedMoney = 0;
    willAddedGemVault = 0;
    AddAstronautsToColonies(willAddedAstronaut);
    willAddedAstronaut = 0;

    auto& store = KeyStore();
    // Remembered before the increment, since the state goes past LAST_STEP and is then reset to 0.
    // The earlier steps just move up, for example from 2 to 3.
    const bool lastStep = rebootSitu == LAST_STEP;
    rebootSitu += 1;
    if (lastStep) {
        rebootSitu = 0;
        // Read afresh at each claim, so a fetched cooldown applies from the next one on.
        const CrashlyticsInit* remote = CrashlyticsInit::Instance;
        // The cooldown counts from the claim and not from the ad: with 8 hours, a claim at 10:00
        // reopens the ladder at 18:00. The local field is used when there is no remote
        // configuration.
        savedTime = Engine::Clock::UtcNow().AddHours(remote != nullptr ? remote->FieldValue<double>(REBOOT_COOLDOWN_KEY)
                                                                       : rebootCooldownInHours);
        if (PushNotificationView::Instance != nullptr) PushNotificationView::Instance->SetFastForwardReadyPushNotification(savedTime);
        // The end time changes at the last step alone, while the state below is stored after every
        // paid claim.
        store.Set(LocalData::RebootTime, Engine::Text::FormatBinaryDate(savedTime));
    }
    store.Set(LocalData::RebootSitu, rebootSitu);
    if (fastForwardClaimPanel) fastForwardClaimPanel->SetActive(false);

    if (rebootInfoPanel && rebootInfoPanel->activeInHierarchy()) {
        const std::string hour = HourAbbreviation();
        // The heading still names the step just claimed. A "4" means the ladder is done, so the
        // info panel gives way to the boosts scene.
        const bool wasFour = UiWrite::GetText(rebootInfoPanelHoursText) == "4" + hour;
        if (wasFour) {
            rebootInfoPanel->SetActive(false);
            ManagerCalls::OpenScene("boosts", 0, true);
            if (BoostButtonsView* pages = BoostButtonsView::Instance) pages->OpenFastForward();
            if (TurretView* turret = TurretView::Instance) turret->refreshPage = true;
        }
        if (Engine::Animator* popup = fastForwardInfoPanelAnimator.Get()) popup->Play("FastForwardInfoHoursScaleUp");
        // Shows the amounts of the following step: after the one-hour claim those for 120 minutes,
        // otherwise those for 240.
        const double minutes = UiWrite::GetText(rebootInfoPanelHoursText) == "1" + hour ? 120 : 240;
        // A start value of 0 counts from zero and leaves lastCountedTo untouched, so the slot
        // index passed here has no effect on the tab's rows.
        StartCoroutine(CountUpToNumber(MoneyEarnCalculator(minutes), rebootInfoPanelMoneyText, false, 0, 0));
        StartCoroutine(CountUpToNumber(AstronautEarnCalculator(minutes), rebootInfoPanelAstronautText, true, 0, 0));
    }
}

// Moves the heading one step on, from 1 to 2 hours, and from other texts to 4. It compares the
// visible text, so number and abbreviation must be put together exactly as in SituDecider.
void ReBootManager::ChangeFastForwardHoursText() {
    const std::string hour = HourAbbreviation();
    const bool two = UiWrite::GetText(rebootInfoPanelHoursText) == "1" + hour;
    UiWrite::SetText(rebootInfoPanelHoursText, (two ? "2" : "4") + hour);
    UiWrite::SetFontSize(rebootInfoPanelHoursText, two ? TWO_HOURS_FONT_SIZE : FOUR_HOURS_FONT_SIZE);
}

// Raises a text to number in steps. A negative initialResult means going on from the slot in
// lastCountedTo and keeping it up to date; other values are the starting point itself. The text
// reference is taken by value, so the coroutine keeps its own copy while it is suspended.
Engine::Coroutine ReBootManager::CountUpToNumber(double number, Engine::Ref<Engine::GameObject> text, bool isAstronautNumber, int lastCountIndex,
                                                 double initialResult) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(lastCountIndex, 0, 5));
    double shown = initialResult < 0 ? lastCountedTo[index] : initialResult;
    // The largest of a hundredth of the gap, a fiftieth of the target and 30. From 0 to 10000 that
    // is 200, done in 50 updates; from 0 to 1000 it is 30, done in 34. The first term is what
    // makes the limit of COUNT_STEPS sufficient.
    const double step = std::max({(number - shown) / 100, number / 50, 30.0});
    for (int i = 0; i < COUNT_STEPS; ++i) {
        co_await Engine::WaitForSeconds(Engine::Time::deltaTime() * 2);
        shown += step;
        // Prevents overshooting: from 990 a step of 30 would give 1020, which is cut to 1000. A
        // target below the shown value is reached at once, so amounts count up but drop in one go.
        if (shown >= number || step <= 0) shown = number;
        if (number < shown) shown = number;
        // Stored at every update, so SituDecider compares against what is on screen and a later
        // count goes on from there.
        if (initialResult < 0) lastCountedTo[index] = shown;
        UiWrite::SetText(text, isAstronautNumber ? AstronautText(shown) : MoneyText(shown));
        if (std::abs(shown - number) <= 1) break;
    }
}

}  // namespace Ondara
