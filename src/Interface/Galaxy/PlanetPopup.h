#pragma once

#include <string>

#include "Economy/Planets/PlanetData.h"
#include "Economy/Views/InfoPanelData.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

class MeshImage;

// The card of one planet on the galaxy map: it grows out of the tapped planet
// and shows the planet, its mineral, the colony value it asks for and the
// progress towards it, with the button that starts the move there.
class PlanetPopup : public Engine::Behaviour {
public:
    static constexpr float OPEN_SCALE = 1.2f;
    static constexpr float OPEN_SECONDS = 0.33f;
    static constexpr float CLOSE_SECONDS = 0.2f;

    Engine::Ref<Engine::UIText> planetName;
    Engine::Ref<Engine::UIText> planetIndex;
    Engine::Ref<Engine::UIText> mineralNameText;
    Engine::Ref<Engine::UIText> mineralDescriptionText;
    Engine::Ref<Engine::UIText> mineralValueText;
    Engine::Ref<Engine::UIText> requiredColonyValueText;
    Engine::Ref<SliderPercentageBar> progressBar;
    Engine::Ref<Engine::Image> mineralImage;
    Engine::Ref<Engine::GameObject> completionTick;
    Engine::Ref<Engine::Button> planetPassButton;
    std::string planetPassButtonActiveSprite;
    std::string planetPassButtonDisabledSprite;
    Engine::Ref<Engine::Image> planetPassMoney;
    std::string planetPassMoneyActiveSprite;
    std::string planetPassMoneyDisabledSprite;
    Engine::Ref<Engine::GameObject> closeOverlay;
    Engine::Ref<Engine::Transform> galaxyCanvas;
    Engine::Ref<Engine::Button> closeButton;
    // The planet's picture at the top of the card (it shares the model's mesh).
    Engine::Ref<MeshImage> planetPicture;

    Planets::PlanetData planetData;
    Engine::Vector3 closePosition;
    bool OpenedFromNotif = false;

    void OpenPanel(Engine::Vector3 position, const Planets::PlanetData& data);
    void ClosePanel();
    void SetData(const Planets::PlanetData& data);
    void SetProgressBar();
    void OpenInfoPanel();
    // The pass button: moves on when the colony value still reaches the requirement.
    void PassPlanet();

    bool isOpen() const;
    // Whether the colony value reaches a planet's requirement.
    static bool CanPass(const Planets::PlanetData& data);
    InfoPanelData InfoData() const;
};

// The dark overlay behind the card: a tap closes what is open over the map,
// once the tutorial's locked phase is over.
class CloseOverlay : public Engine::Behaviour {
public:
    Engine::Ref<PlanetPopup> planetPopup;

    void ClosePopups();
};

}  // namespace Ondara
