#include "LiveOps/Boosts/BoostButtons.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Interface/Components/PanelLook.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::Panels::Boost::View {

void BoostButtons::OpenBoost() { Show(true); }
void BoostButtons::OpenFastForward() { Show(false); }
void BoostButtons::CloseBoostPopup() { ManagerCalls::CloseScenes(false); }

void BoostButtons::Show(bool boosts) {
    if (Engine::GameObject* page = fastForwardPanel.Get()) page->SetActive(!boosts);
    if (Engine::GameObject* page = boostPanel.Get()) page->SetActive(boosts);
    if (Engine::Image* tab = boostTab.Get()) tab->color = boosts ? HudIcons::ACCENT : HudIcons::PANEL;
    if (Engine::Image* tab = fastForwardTab.Get()) tab->color = boosts ? HudIcons::PANEL : HudIcons::ACCENT;
    if (Engine::UIText* label = boostTabLabel.Get()) label->color = boosts ? PanelLook::DARK_TEXT : HudIcons::TEXT;
    if (Engine::UIText* label = fastForwardTabLabel.Get()) label->color = boosts ? HudIcons::TEXT : PanelLook::DARK_TEXT;
}

}  // namespace Ondara::Panels::Boost::View
