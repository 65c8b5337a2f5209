#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Engine {
class UIText;
}

namespace Ondara {
class SliderPercentageBar;
}

namespace Ondara::Tasks::UI {

// The card of the task in the tutorial's slot: its description, a bar and
// "shown / necessary", refreshed five times a second while it is shown.
class TutorialTaskView : public Engine::Behaviour {
public:
    static constexpr double REFRESH_SECONDS = 0.2;
    static constexpr const char* SHOWN_STATE = "Shown";

    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<SliderPercentageBar> taskViewSlider;
    Engine::Ref<Engine::UIText> progressText;
    std::shared_ptr<Model::Task> task;

    void SetData(const std::shared_ptr<Model::Task>& shownTask);
    // The slot's task now, when there is one.
    void Refresh();
    void OpenTaskPanel();

protected:
    void Start() override;

private:
    Engine::Task<void> RefreshLoop();
};

}  // namespace Ondara::Tasks::UI
