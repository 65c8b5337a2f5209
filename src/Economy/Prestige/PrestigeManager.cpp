/*
 * Gathers science points from the income frame by frame and banks them on a trip. Update adds
 * GainPerFrame to prestigeGathered, which lives in memory until the trip or a quit stores it,
 * while IncomeFactor counts prestigeStable alone. PrestigeButton stores both totals, starts the
 * tunnel through StoryManager and then settles the daily gems. The "prestigewarning" notice has
 * two sources: the growing limit in Update and the coroutine that waits on NoticeDue.
 */
#include "Economy/Prestige/PrestigeManager.h"

#include <cmath>
#include <limits>

#include "Economy/FastForward/ReBootManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// The exponents as the game states them: single-precision constants widened.
constexpr double GAIN_POWER = static_cast<double>(0.165f);
constexpr double MINERAL_POWER = static_cast<double>(1.4f);
constexpr double ASTRONAUT_POWER = static_cast<double>(0.34f);
// From 0.13 points a frame the bar would jump by 13 percent or more each frame, so Update hands it
// to a steady sweep instead.
constexpr double FAST_BAR_GAIN = static_cast<double>(0.13f);

std::string Formatted(double value, UI::Helpers::NumberFormatType layout) { return MoneyString::Instance().Format(value, layout); }

}  // namespace

// 50 banked points with a bonus of 1 give 50 × 0.1 × 1 + 1 = 6. Before this manager exists the
// factor is 1, so income is unchanged.
double PrestigeManager::IncomeFactor() {
    const double banked = Instance != nullptr ? Instance->prestigeStable : 0;
    const double bonus = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->kSciencePointBonus : 1;
    return banked * 0.1 * bonus + 1;
}

double PrestigeManager::GainPerFrame(double income, double mineralValue, double astroMultiplier, int fps) {
    if (!(income > 0) || fps <= 0) return 0;
    const double base = std::pow(income / 1e11, GAIN_POWER) / fps;
    // Below 1 the logarithm is negative and a fractional power of it would be NaN, hence the
    // second form. At exactly 1 the division by 0 gives infinity, which the last line turns into
    // 0.
    const double gain = mineralValue >= 1 ? base / std::pow(std::log(mineralValue), MINERAL_POWER) : base * std::pow(mineralValue, MINERAL_POWER);
    const double result = gain * std::pow(astroMultiplier, ASTRONAUT_POWER);
    return std::isfinite(result) && result > 0 ? result : 0;
}

double PrestigeManager::BankedAfterTrip(double banked, double gathered) {
    const float sum = static_cast<float>(banked) + static_cast<float>(gathered);
    return std::nearbyint(sum);
}

void PrestigeManager::Awake() {
    prestigeStable = ReadStoredDouble(LocalData::PrestigeStable, MAX_STORED_POINTS);
    prestigeGathered = ReadStoredDouble(LocalData::PrestigeGathered, MAX_STORED_POINTS);
    auto& store = KeyStore();
    prestigeLimit = ReadStoredDouble(LocalData::PrestigeLimit, MAX_STORED_POINTS * FIRST_LIMIT);
    // A limit of 0 would stay 0 when Update multiplies it, and the notice would go out on every
    // frame with points gathered.
    if (std::abs(prestigeLimit) < std::numeric_limits<float>::min()) {
        prestigeLimit = FIRST_LIMIT;
        store.SetDouble(LocalData::PrestigeLimit, FIRST_LIMIT);
    }
}

void PrestigeManager::Start() { StartCoroutine(CheckPrestigeNotif()); }

void PrestigeManager::Update() {
    if (prestigeGO && prestigeGO->activeInHierarchy()) {
        UpdateButton();
        UpdateTexts();
        CheckDailyGem();
    }
    if (prestigeGathered > prestigeLimit) {
        // Grows 500, 2500, 12500 and is stored at once, so a mark already announced stays quiet
        // after a restart.
        prestigeLimit *= LIMIT_FACTOR;
        KeyStore().SetDouble(LocalData::PrestigeLimit, prestigeLimit);
        ManagerCalls::Notify("prestigewarning", true);
    }
    const float frameTime = Engine::Time::deltaTime();
    int fps = 60;
    if (frameTime > 0) {
        fps = static_cast<int>(std::nearbyint(1.0f / frameTime));
        // A frame of two seconds or more rounds to 0 fps, at which GainPerFrame would give
        // nothing.
        if (fps == 0) fps = 1;
    }
    framePerSecond = fps;

    const AnimalCreator* wallet = AnimalCreator::Instance;
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    const double gain = wallet != nullptr && planet != nullptr ? GainPerFrame(wallet->moneyPerSec, planet->mineralValue, wallet->astroMultiplier, fps) : 0;
    prestigePerFrame = gain;
    prestigeGathered += gain;
    // Progress to the next whole point: 3.27 gathered gives 327, and 327 mod 100 shows 27.
    percentOfPrestige = static_cast<int>(std::fmod(std::nearbyint(static_cast<float>(prestigeGathered) * 100.0f), 100.0));

    SliderPercentageBar* bar = prestigeButtonSlider.Get();
    if (prestigePerFrame < FAST_BAR_GAIN) {
        if (bar != nullptr) bar->percentage = static_cast<float>(percentOfPrestige);
    } else {
        FakePrestigePercentage();
    }
}

void PrestigeManager::FakePrestigePercentage() {
    fakePercentageTime += Engine::Time::deltaTime() * speedOfFakePercentageTime;
    // Ping-pong between 0 and 100; at 100 the bar starts again.
    const float cycle = std::fmod(fakePercentageTime, 200.0f);
    // The counter enters below 100, so the falling half only catches the overshoot: 98 + 5 = 103
    // draws 97, then the reset below starts again from 0.
    const float position = cycle <= 100 ? cycle : 200 - cycle;
    if (SliderPercentageBar* bar = prestigeButtonSlider.Get()) bar->percentage = std::floor(position);
    if (fakePercentageTime >= 100) fakePercentageTime = 0;
}

void PrestigeManager::UpdateButton() {
    const bool ready = prestigeGathered >= 1;
    if (prestigeAmountText) {
        if (auto* text = prestigeAmountText->GetComponent<Engine::UIText>()) text->color = ready ? Engine::Color(0.2f, 1, 0.44f, 1) : Engine::Color::white();
    }
    UiWrite::SetSprite(prestigeButtonImage, ready ? enabledPrestigeButtonImage : disabledPrestigeButtonImage);
    if (prestigeButton) prestigeButton->SetInteractable(ready);
}

void PrestigeManager::UpdateTexts() {
    using UI::Helpers::NumberFormatType;
    UiWrite::SetText(currentIncomeText, Engine::Text::Concat({"x", Formatted(prestigeStable, NumberFormatType::TYPE_24)}));
    UiWrite::SetText(nextIncomeText, Engine::Text::Concat({"x", Formatted(prestigeGathered + prestigeStable, NumberFormatType::TYPE_24)}));
    // How many times larger the bank would be after a trip: 20 banked and 5 gathered show 25 / 20
    // = 1.25. With nothing banked the gathered points are shown, which avoids dividing by 0.
    const double ratio = prestigeStable > 0 ? (prestigeStable + prestigeGathered) / prestigeStable : prestigeStable + prestigeGathered;
    UiWrite::SetText(prestigeAmountText, Engine::Text::Concat({"x", Formatted(ratio, NumberFormatType::TYPE_25)}));
}

// Sets isFirstGemActive, by which the reward is paid. The gap runs from the moment of the last
// collection, not from midnight: gems taken at 18:00 are due again just after 18:00 the next day.
void PrestigeManager::CheckDailyGem() {
    const std::string last = KeyStore().GetString(LocalData::LastPrestigeGemCollectDate);
    bool available = last.empty();
    Engine::DateTime collected;
    if (!available) {
        // An unreadable date cannot hold the gems back for ever.
        available = !Engine::Text::TryParseInvariantDate(last, collected) ||
                    collected.Ticks() + Engine::TimeSpan::TICKS_PER_DAY < Engine::Clock::LocalNow().Ticks();
    }
    isFirstGemActive = available;
    if (prestigeDailyGemGO) prestigeDailyGemGO->SetActive(available);
}

void PrestigeManager::PrestigeButton() {
    if (!(prestigeGathered > 1)) return;
    if (SaveManagerScript::Instance != nullptr) SaveManagerScript::Instance->IsPlanetChanging = true;
    StatsManager* stats = StatsManager::Instance;
    // Fired before the banking below, which sets the gathered points to 0.
    Analytics::AnalyticsManager::TimeMachineUseEvent.Fire(prestigeGathered, stats != nullptr ? stats->timeTravelNum : 0);
    prestigeStable = BankedAfterTrip(prestigeStable, prestigeGathered);
    prestigeGathered = 0;
    auto& store = KeyStore();
    // Both totals must be in the store before the tunnel leads to the scene reload, because Awake
    // reads them back.
    store.SetDouble(LocalData::PrestigeGathered, 0);
    store.SetDouble(LocalData::PrestigeStable, prestigeStable);
    if (stats != nullptr) stats->TimeTravelsCount();
    if (StoryManager::Instance != nullptr) StoryManager::Instance->TunnelAnimation();
    ManagerCalls::PlaySound("vortex");
    ManagerCalls::CloseScenes(false);
    // Update refreshes the gem flag only while the panel shows, so it is renewed here right before
    // the payment.
    CheckDailyGem();
    CollectPrestigeGemReward();
}

void PrestigeManager::CollectPrestigeGemReward() {
    if (!isFirstGemActive) return;
    if (AnimalCreator::Instance != nullptr) {
        AnimalCreator::Instance->AddGem(DAILY_GEMS, Analytics::ResourceSource("prestige_gem_reward", "prestige_gem_reward"));
    }
    KeyStore().Set(LocalData::LastPrestigeGemCollectDate, Engine::Text::FormatInvariantDate(Engine::Clock::LocalNow()));
    isFirstGemActive = false;
}

bool PrestigeManager::NoticeDue() const {
    if (prestigeNotifShowed) return false;
    const double gathered = std::floor(prestigeGathered);
    const double banked = std::floor(prestigeStable);
    // Due in a narrow window: with an empty bank while the whole part is 500, 1000 and so on,
    // otherwise while both whole parts match, as with 40 banked and 40.9 gathered.
    const bool markReached = (prestigeStable == 0 && gathered > 0 && std::fmod(gathered, 500) == 0) || (banked >= 1 && banked == gathered);
    const bool playedLongEnough = (ReBootManager::Instance != nullptr && ReBootManager::Instance->isFirstTime == 1) ||
                                  Engine::Time::time() >= NOTICE_AFTER_GAME_SECONDS;
    return markReached && playedLongEnough;
}

Engine::Coroutine PrestigeManager::CheckPrestigeNotif() {
    while (true) {
        co_await Engine::WaitUntil([this] { return NoticeDue(); });
        ManagerCalls::Notify("prestigewarning", true);
        // While this is set NoticeDue stays false; without the pause a mark that still holds would
        // notify again at once.
        prestigeNotifShowed = true;
        Invoke([this] { SetPrestigeNotifShowed(); }, NOTICE_PAUSE_SECONDS);
    }
}

void PrestigeManager::SavePoints() {
    auto& store = KeyStore();
    store.SetDouble(LocalData::PrestigeGathered, prestigeGathered);
    store.SetDouble(LocalData::PrestigeStable, prestigeStable);
}

void PrestigeManager::OnApplicationQuit() { SavePoints(); }

}  // namespace Ondara
