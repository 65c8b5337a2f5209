#pragma once

#include <memory>
#include <string>

#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Panels::Tasks::View {

// One row of the tasks panel: a category's active task with its reward, its
// progress and the collect button, live while the task waits.
class TaskCellView : public Engine::RecycledCellView {
public:
    static constexpr float REFRESH_SECONDS = 1;
    static constexpr const char* FINISH_ANIMATION = "AchFinish";
    static constexpr const char* ENTRY_ANIMATION = "Entry";
    // The finish animation's end event, which clears CompletedAnimationRunning.
    static constexpr const char* FINISH_END_EVENT = "AchFinishEnd";
    // The collect goes ahead when the finish animation has not ended by then (real seconds).
    static constexpr double FINISH_TIMEOUT_SECONDS = 3;

    std::string moneyRewardSprite, gemRewardSprite, sciencePointRewardSprite;
    std::string activeButtonSprite, disabledButtonSprite;
    Engine::Color activeTextColor = Engine::Color::white();
    Engine::Color passiveTextColor = Engine::Color::white();
    Engine::Ref<Engine::UIText> taskNameText, rewardText;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<SliderPercentageBar> progressBar;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Engine::GameObject> activeBackground, passiveBackground;
    // Plays "AchFinish" and "Entry"; the tweens of their look move its object.
    Engine::Ref<Engine::Animator> taskCellViewAnimator;
    std::shared_ptr<Ondara::Tasks::Model::Task> task;

    bool CompletedAnimationRunning() const { return completedAnimationRunning; }
    void SetCompletedAnimationRunning(bool running) { completedAnimationRunning = running; }

    // Throws what the task's measurement throws, and std::out_of_range for an unknown reward type.
    void SetData(std::shared_ptr<Ondara::Tasks::Model::Task> shown);
    // The collect button.
    void Collect();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Task<void> CollectAsync(Engine::CancellationToken token);
    // The row's texts, bar, button and background for its task.
    void Draw();
    void PlayAnimation(const std::string& name);

    bool completedAnimationRunning = false;
    bool collecting = false;
};

}  // namespace Ondara::Panels::Tasks::View
