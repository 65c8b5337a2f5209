#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// The solar-panel panel's offer of the advanced solar panel: the shop's item
// box for that product, whose purchase closes the panels, buys and opens the
// panel again. Without the shop the offer stays closed (logged once).
class SolarPanelPopupDisplay : public Engine::Behaviour {
public:
    static constexpr const char* STORE_KEY = "advancedsolarpanel";

    Engine::Ref<Engine::GameObject> itemBoxParent;

    // Shows the popup, or (no shop to fill it) leaves it closed.
    void Open();
    void BuyItem();
    void ClosePanel();
    bool itemBoxFilled() const { return filled; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Fills the box once; false while the shop's item box is not there.
    bool FillItemBox();
    void ReportAbsentShop();

    bool filled = false;
    bool absenceLogged = false;
    bool closeAfterOpen = false;
};

}  // namespace Ondara
