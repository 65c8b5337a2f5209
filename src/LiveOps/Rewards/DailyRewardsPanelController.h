#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyRewardCell.h"
#include "LiveOps/Rewards/LanguageListener.h"

namespace Ondara::Panels::Shop::View {

// The month and day numbers over the calendar.
class ExtendedDailyRewardView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> monthText;
    Engine::Ref<Engine::UIText> dayText;

    void Initialize();

protected:
    void Start() override { Initialize(); }
};

}  // namespace Ondara::Panels::Shop::View

namespace Ondara::Shop::DailyRewards::Controller {

// The calendar panel: the 30 days of the current page, collected ones grey,
// rebuilt after every collection.
class DailyRewardsPanelController : public Engine::SceneSingleton<DailyRewardsPanelController> {
public:
    Engine::Ref<Engine::RectTransform> cellParent;
    Engine::Ref<View::DailyRewardCell> dailyRewardCellTemplate;
    Engine::Ref<Panels::Shop::View::ExtendedDailyRewardView> extendedDailyRewardView;
    // The days stand in rows from the top left, this many to a row, this far apart.
    int columns = 6;
    Engine::Vector2 cellStep{150, 120};

    void InitializeDailyRewards();

protected:
    void Start() override;
    void OnDestroy() override { language.Stop(); }

private:
    Engine::Coroutine WaitAndInitialize();
    LanguageListener language;
};

}  // namespace Ondara::Shop::DailyRewards::Controller
