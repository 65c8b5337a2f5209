/*
 * Switches the boosts panel between its boost and fast-forward pages; both openers go through
 * Show, so that the page and the tab faces change together.
 */
#include "LiveOps/Boosts/BoostButtons.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Interface/Components/TabFaces.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara::Panels::Boost::View {

void BoostButtons::OpenBoost() { Show(true); }
void BoostButtons::OpenFastForward() { Show(false); }
void BoostButtons::CloseBoostPopup() { ManagerCalls::CloseScenes(false); }

void BoostButtons::Show(bool boosts) {
    if (Engine::GameObject* page = fastForwardPanel.Get()) page->SetActive(!boosts);
    if (Engine::GameObject* page = boostPanel.Get()) page->SetActive(boosts);
    if (boosts) {
        // The tab to light goes first, so the two calls pass the same pairs in swapped order.
        TabFaces::Light(boostTab.Get(), boostTabLabel.Get(), fastForwardTab.Get(), fastForwardTabLabel.Get());
    } else {
        TabFaces::Light(fastForwardTab.Get(), fastForwardTabLabel.Get(), boostTab.Get(), boostTabLabel.Get());
    }
}

}  // namespace Ondara::Panels::Boost::View
