#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// What one info popup shows and where it flies from and to; a value, copied
// whenever it is passed. A zero EndPosition means the centre of the parent's
// rectangle, a zero EndScale means (1, 1, 1); an empty InfoSprite selects the
// text-only layout; no ParentCanvas means the popup's own canvas.
struct InfoPanelData {
    std::string InfoText;
    std::string InfoSprite;
    Engine::Vector3 StartPosition;
    Engine::Vector3 EndPosition;
    Engine::Vector3 EndScale;
    bool DarkMode = false;  // white text when true
    Engine::Ref<Engine::GameObject> ParentCanvas;
    std::function<void()> DoneAction;  // run when the popup closes
    bool IsExclamation = false;        // the header shows "!" instead of "?"

    InfoPanelData() = default;
    InfoPanelData(std::string infoText, std::string infoSprite, Engine::Vector3 startPosition,
                  Engine::Vector3 endPosition, bool darkMode, Engine::Ref<Engine::GameObject> parentCanvas,
                  std::function<void()> doneAction, Engine::Vector3 endScale, bool isExclamation)
        : InfoText(std::move(infoText)),
          InfoSprite(std::move(infoSprite)),
          StartPosition(startPosition),
          EndPosition(endPosition),
          EndScale(endScale),
          DarkMode(darkMode),
          ParentCanvas(std::move(parentCanvas)),
          DoneAction(std::move(doneAction)),
          IsExclamation(isExclamation) {}
};

}  // namespace Ondara
