#pragma once

#include <string>

#include "Economy/Views/InfoPanelData.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The shared info popup: a text, optionally a picture above it, and a header
// icon. It grows out of the record's start position and shrinks back there.
class InfoPanelDisplay : public Engine::Behaviour {
public:
    static constexpr float OPEN_SECONDS = 0.33f;
    static constexpr float CLOSE_SCALE_SECONDS = 0.2f;
    static constexpr float CLOSE_MOVE_SECONDS = 0.33f;
    // A picture without a caption sits lower.
    static constexpr float PICTURE_Y_WITHOUT_CAPTION = 119;
    static constexpr float PICTURE_Y_WITH_CAPTION = 235;
    static constexpr const char* OPEN_SOUND = "sceneforward1";
    static constexpr const char* CLOSE_SOUND = "sceneback1";

    Engine::Ref<Engine::UIText> infoText;               // the layout with a picture
    Engine::Ref<Engine::Image> infoImage;
    Engine::Ref<Engine::UIText> infoTextWithoutImage;  // the text-only layout
    Engine::Ref<Engine::GameObject> defaultParentCanvas;
    Engine::Ref<Engine::Image> headerInfoImage;
    std::string questionMarkSprite;
    std::string exclamationMarkSprite;
    // The card behind the texts follows the text colour, so both stay readable.
    Engine::Ref<Engine::Image> cardImage;
    Engine::Color lightCardColor = Engine::Color::FromBytes(236, 240, 252);
    Engine::Color darkCardColor = Engine::Color::FromBytes(22, 30, 64);
    // A disk behind the picture, kept where the picture is.
    Engine::Ref<Engine::GameObject> pictureBacking;

    Engine::Vector3 closePosition;
    InfoPanelData infoPanelData;  // the record of the last open

    void OpenPanel(InfoPanelData data);
    void ClosePanel();
    void SetData(const std::string& text, bool darkMode, const std::string& image, bool isExclamation);

protected:
    // Starts hidden.
    void Awake() override;
};

}  // namespace Ondara
