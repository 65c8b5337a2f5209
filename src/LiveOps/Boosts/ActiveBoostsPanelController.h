#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Ondara::Boosts {
struct Boost;
}

namespace Ondara::Panels::Boost::View {

// One running boost on the HUD strip: its picture and time left; a tap opens
// the boost panel at its row.
class ActiveBoostView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::UIText> text;
    Ondara::Boosts::Boost* boost = nullptr;
    float updateTimer = 0;

    void SetData(Ondara::Boosts::Boost& shown, double remainingTime);
    void OpenPanel();

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Panels::Boost::View

namespace Ondara::Panels::Boost::Controller {

// The HUD strip of running boosts other than Double Earning.
class ActiveBoostsPanelController : public Engine::SceneSingleton<ActiveBoostsPanelController> {
public:
    Engine::Ref<View::ActiveBoostView> cellView;
    Engine::Ref<Engine::RectTransform> parent;

    void SetData();
};

}  // namespace Ondara::Panels::Boost::Controller
