#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Services/Ads/LocalRewardedVideoService.h"

namespace Ondara {

// The desktop's stand-in for an ad network's video: a full-screen panel over
// the game with a countdown to the reward and a close button. Closed before
// the countdown ends, the video earns nothing.
class DesktopAdPanel : public Engine::SceneSingleton<DesktopAdPanel>, public Services::LocalVideoPresenter {
public:
    Engine::Ref<Engine::GameObject> screen;
    Engine::Ref<Engine::UIText> countdownText;
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Engine::GameObject> closeButton;
    Engine::Ref<Engine::GameObject> rocket;
    double videoSeconds = 5;

    void Present(Services::LocalRewardedVideoService& video) override;
    void Dismiss() override;
    // The close button.
    void Close();

    // Builds the panel on its own canvas and makes it the presenter of the
    // runtime's local video network, if that is the one in use.
    static DesktopAdPanel* Build();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Services::LocalRewardedVideoService* shown = nullptr;
};

}  // namespace Ondara
