#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::UI {

class TaskBarCellView;

// How many active tasks wait to be collected, and whether the badge is to
// pulse: once each time that number changes, not on every look.
class CollectableBadgeCount {
public:
    // The number to show; true when the badge should pulse now.
    bool Update(int collectable);

private:
    int last = 0;
};

// The HUD strip: a cell per category's active task (the tutorial's aside)
// and the red badge counting those ready to collect.
class TaskBarController : public Engine::SceneSingleton<TaskBarController> {
public:
    static constexpr float BADGE_CHECK_SECONDS = 0.5f;
    static constexpr const char* BADGE_ANIMATION = "RedIconAnimation";
    static constexpr const char* PANEL_NAME = "tasksPanel";

    Engine::Ref<TaskBarCellView> taskBarCellViewTemplate;
    // Holds the cells; its first child stays when the strip is rebuilt.
    Engine::Ref<Engine::RectTransform> taskBarCellViewParent;
    Engine::Ref<Engine::GameObject> toggleArea;
    Engine::Ref<Engine::GameObject> taskCollectableCountParent;
    Engine::Ref<Engine::UIText> taskCollectableCountText;
    Engine::Ref<Engine::Animator> taskCollectableCountParentAnimator;
    // The toggle's chevron and its two looks.
    Engine::Ref<Engine::Image> toggleIcon;
    std::string shownSprite, hiddenSprite;

    // The tasks of the strip's cells: the active non-tutorial tasks, in category order.
    static std::vector<std::shared_ptr<Model::Task>> StripTasks();
    static int CollectableCount(const std::vector<std::shared_ptr<Model::Task>>& tasks);

    void InitializeData();
    // The HUD's achievements button: opens the tasks panel, or closes it when open.
    void OpenTasks();
    void ToggleArea();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> StartWhenTasksLoaded(Engine::CancellationToken token);
    Engine::Task<void> BadgeLoop(Engine::CancellationToken token);
    void ShowBadge(int count);
    void PulseBadge();

    CollectableBadgeCount badge;
    Engine::Subscription collectListener;
};

}  // namespace Ondara::Tasks::UI
