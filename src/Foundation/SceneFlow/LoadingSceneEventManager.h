#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Slider.h"

namespace Ondara {

// The seasonal skin of the loading screen, shown until the end date the special
// events stored; its slider mirrors the plain one.
class LoadingSceneEventManager : public Engine::SceneSingleton<LoadingSceneEventManager> {
public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Slider> eventSlider;
    Engine::Ref<Engine::GameObject> eventSceneCanvas;
    Engine::DateTime eventEndDate;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
