#pragma once

#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Engine {
class Button;
}

namespace Ondara {

class SliderPercentageBar;

// The time machine: science points gather every frame from the income, a trip
// banks them for good (they raise all later income) and sends the colony back
// to the first planet; the first trip of every 24 hours pays 20 gems.
class PrestigeManager : public Engine::SceneSingleton<PrestigeManager> {
public:
    // More points than years of play at the highest income the game can show
    // would bank; a stored value above it is damaged and reads as 0.
    static constexpr double MAX_STORED_POINTS = 1e18;
    static constexpr double FIRST_LIMIT = 500;
    static constexpr double LIMIT_FACTOR = 5;
    static constexpr double DAILY_GEMS = 20;
    static constexpr float NOTICE_PAUSE_SECONDS = 240;
    static constexpr float NOTICE_AFTER_GAME_SECONDS = 150;

    double prestigeStable = 0;
    double prestigeGathered = 0;
    double prestigePerFrame = 0;
    int percentOfPrestige = 0;
    int framePerSecond = 60;
    double prestigeLimit = FIRST_LIMIT;
    bool prestigeNotifShowed = false;
    float fakePercentageTime = 0;
    bool isFirstGemActive = false;
    float speedOfFakePercentageTime = 300;

    // The time-machine panel; each part may be absent.
    Engine::Ref<Engine::GameObject> prestigeGO;
    Engine::Ref<Engine::GameObject> prestigeDailyGemGO;
    Engine::Ref<Engine::Button> prestigeButton;
    Engine::Ref<Engine::GameObject> prestigeButtonImage;
    std::string enabledPrestigeButtonImage;
    std::string disabledPrestigeButtonImage;
    Engine::Ref<SliderPercentageBar> prestigeButtonSlider;
    Engine::Ref<Engine::GameObject> prestigeAmountText;
    Engine::Ref<Engine::GameObject> currentIncomeText;
    Engine::Ref<Engine::GameObject> nextIncomeText;

    // The income factor of the banked points: prestigeStable × 0.1 × epic k + 1.
    static double IncomeFactor();
    // Points gathered in one frame at income P on a planet of mineral value m
    // with astronaut multiplier A. A value that would not be finite (m of 1,
    // a damaged income) gathers nothing.
    static double GainPerFrame(double income, double mineralValue, double astroMultiplier, int fps);
    // Banked plus gathered, taken in single precision, rounded to a whole number (ties to even).
    static double BankedAfterTrip(double banked, double gathered);

    // The travel button: banks the points and travels to the first planet.
    void PrestigeButton();
    void CollectPrestigeGemReward();
    void UpdateButton();
    void UpdateTexts();
    void CheckDailyGem();
    void FakePrestigePercentage();
    void SetPrestigeNotifShowed() { prestigeNotifShowed = false; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    Engine::Coroutine CheckPrestigeNotif();
    bool NoticeDue() const;
    void SavePoints();
};

}  // namespace Ondara
