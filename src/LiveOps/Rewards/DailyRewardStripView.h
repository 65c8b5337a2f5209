#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyRewardCell.h"
#include "LiveOps/Rewards/LanguageListener.h"

namespace Ondara::Shop::DailyRewards {

// A horizontal strip of the current page's days centred on today's reward,
// the day before on the left, with five labelled slots and a collect
// button: the shop's daily-reward cell and the daily-reward notice share it.
class DailyRewardStripView : public Engine::Behaviour {
public:
    static constexpr float TODAY_Y_LIFT = 20;       // today's cell stands a little higher
    static constexpr float COLLECTED_Y_DROP = -10;  // the collected day's sinks after its slide
    static constexpr float SLIDE_SECONDS = 1;
    static constexpr float PROGRESS_REACHING_TODAY = 315;
    static constexpr float PROGRESS_AFTER_COLLECT = 125;

    struct Slot {
        Engine::Ref<Engine::UIText> dayText;
        Engine::Ref<Engine::UIText> descriptionText;
    };

    Engine::Ref<Engine::RectTransform> cellParent;
    Engine::Ref<DailyRewardShopCellView> dailyRewardCellTemplate;
    std::vector<Engine::Ref<DailyRewardShopCellView>> dailyrewardcelllist;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Engine::Transform> focusDaily;
    Engine::Ref<Engine::Transform> collectedDaily;
    Engine::Ref<Engine::Transform> day2Transform;
    Engine::Ref<Engine::GameObject> tutorialGemChestIcon;
    Engine::Ref<Engine::RectTransform> progressBar;
    Engine::Ref<Engine::Image> currentDaysDotImage;
    std::string currentDaysNotCollectedSprite;
    std::string currentDaysCollectedSprite;
    // The day before, today, and the three days after.
    Slot collectedDay, currentDay, day2, day3, day4;
    float diffIconXPos = 188;

    void SetDailyRewardsPositions(int day);
    void LoopDailyReward(int day);
    void UpdateTextVisuals(int day, bool isInitialize);
    void SlideDailyRewards(int day);
    // Builds the strip of the current page; false when the calendar is not
    // ready or ends inside the page (the cells made so far stay).
    bool InitializeDailyRewards();
    // The collect button: collects from `collectLocation`, then slides.
    void CollectDailyReward(const std::string& collectLocation);
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override { language.Stop(); }
    void ComputeStep();
    // A collection made elsewhere slides this strip too; the next day's
    // reward rebuilds it.
    Engine::Coroutine FollowCollections();

private:
    DailyRewardShopCellView* Cell(int position) const;
    int CellCount() const { return static_cast<int>(dailyrewardcelllist.size()); }
    std::string DescriptionOf(int position) const;
    static std::string DayLabel(int number);

    int builtDay = 0;
    bool slid = false;
    LanguageListener language;
};

}  // namespace Ondara::Shop::DailyRewards
