#include "Interface/Galaxy/GalaxyPanelController.h"

#include "Engine/Async/Async.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara {

void GalaxyPanelController::CloseGalaxyPanel() {
    if (galaxyUI) galaxyUI->SetActive(false);
    ManagerCalls::PlaySound("sceneback1");
}

void GalaxyPanelController::OpenGalaxyPanel() {
    if (galaxyUI) galaxyUI->SetActive(true);
}

Engine::Task<void> GalaxyPanelController::OpenGalaxyPanelAsync() {
    OpenGalaxyPanel();
    auto ready = Engine::Async::WaitUntil([this] { return scrollViewReady; }, GetCancellationTokenOnDestroy());
    co_await ready;
}

void GalaxyPanelController::ClosePopup() {
    if (popup) popup->SetActive(false);
}

}  // namespace Ondara
