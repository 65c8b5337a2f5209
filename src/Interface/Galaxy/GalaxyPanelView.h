#pragma once

#include <string>

#include "Economy/Planets/PlanetData.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// One planet's cell of the galaxy map: its borrowed model, name, number,
// mineral and progress, the road up to the next planet and the tap node.
class GalaxyPanelView : public Engine::RecycledCellView {
public:
    Planets::PlanetData data;
    int planetIndex = 0;
    std::string progressionLineCompleted;
    std::string progressionLineOnTheWay;
    Engine::Ref<Engine::Transform> planetParent;
    Engine::Ref<Engine::UIText> planetNameText;
    Engine::Ref<Engine::UIText> mineralValueText;
    Engine::Ref<Engine::UIText> planetIndexText;
    Engine::Ref<Engine::Image> mineralImage;
    Engine::Ref<Engine::GameObject> node;
    Engine::Ref<SliderPercentageBar> progressBar;
    Engine::Ref<Engine::Image> progressionLine;
    Engine::Ref<Engine::GameObject> completionTick;
    Engine::Ref<Engine::RectTransform> planetRectTransform;

    // Binds the cell to planet dataIndex (= the planet's index) and borrows its model.
    void SetData(int dataIndex, const Planets::PlanetData& planetData);
    void SetProgressBar();
    // Hands the borrowed model back, hidden.
    void RemovePlanets();
    // The node's tap.
    void OpenPopup();

    // The progress shown towards a planet's required colony value, 0..100.
    static int Progress(const Planets::PlanetData& planet);

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
