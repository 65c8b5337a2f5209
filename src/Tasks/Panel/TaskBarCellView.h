#pragma once

#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::UI {

// One category's active task on the HUD strip: what to do, how far along,
// and the active look once it waits to be collected. Redraws itself every second.
class TaskBarCellView : public Engine::Behaviour {
public:
    static constexpr float REFRESH_SECONDS = 1;

    Engine::Color activeBackgroundColor = Engine::Color::white();
    Engine::Color passiveBackgroundColor = Engine::Color::white();
    Engine::Color activeTextColor = Engine::Color::white();
    Engine::Color passiveTextColor = Engine::Color::white();
    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Engine::UIText> progressText;
    Engine::Ref<Engine::Image> backgroundImage;
    std::shared_ptr<Model::Task> task;

    // Throws what the task's measurement throws.
    void SetData(std::shared_ptr<Model::Task> shown);
    // A tap on the cell.
    void OpenTaskPanel();

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Tasks::UI
