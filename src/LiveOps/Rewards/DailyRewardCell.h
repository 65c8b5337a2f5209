#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyReward.h"

namespace Ondara::Shop::DailyRewards {

// The text a day shows for its reward: the type's "dailyreward_" text with
// its value in place of "xxx" (counts written as whole numbers).
std::string DailyRewardDescription(const Data::DailyReward& reward);

// The month and day numbers shown over the calendar: the day of the last
// collection until the next reward is collectable, then the day of that one.
struct MonthAndDay {
    std::string month;
    std::string day;
};
MonthAndDay DailyRewardCalendarNumbers();

// The calendar and what its texts name (the boosts' and researches' names) are ready.
bool DailyRewardTextsReady();

// What a day's cell shows, in the calendar and on the strips.
class DailyRewardDayView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> dayText;
    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> backgroundImage;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    // The day's number (entry number + 1) and its reward's text.
    void SetTexts(int dataIndex, const Data::DailyReward& dailyReward);
};

namespace View {

// One day of the calendar panel; collected days lie on the grey card.
class DailyRewardCell : public DailyRewardDayView {
public:
    void SetData(int dataIndex, const Data::DailyReward& dailyReward);
};

}  // namespace View

// One day of a strip (the shop cell's and the notice's); today's is larger.
class DailyRewardShopCellView : public DailyRewardDayView {
public:
    static constexpr float TODAY_SCALE = 1.42f;

    void SetData(int dataIndex, const Data::DailyReward& dailyReward);
};

}  // namespace Ondara::Shop::DailyRewards
