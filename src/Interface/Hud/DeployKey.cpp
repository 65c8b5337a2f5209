/*
 * Sends one request straight to the wallet per space press, dropping it under the tutorial's lock
 * or in advanced mode; with no deploy button present it still goes through.
 */
#include "Interface/Hud/DeployKey.h"

#include "Economy/Views/DeployButtonView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Input/Input.h"

namespace Ondara {

void DeployKey::Update() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr || !Engine::Input::GetKeyDown(Engine::Key::SPACE)) return;
    if (const DeployButtonView* button = DeployButtonView::Instance;
        button != nullptr && (button->disabledByTutorial || button->specialAstronautButton)) {
        return;
    }
    wallet->RequestAstronaut();
}

}  // namespace Ondara
