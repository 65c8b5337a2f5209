/*
 * Builds square close crosses as tappable images; the panel version sets one near the card's top
 * right corner, with a click that closes scenes through ManagerCalls.
 */
#include "Interface/Components/PanelCloseButton.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara {

namespace {

constexpr float CLOSE_SIZE = 84;
constexpr float CLOSE_INSET = 60;

}  // namespace

Engine::Button* AddPanelCloseButton(const PanelContent& card) {
    if (card.root == nullptr) return nullptr;
    // Positions count from the card's centre: on a card 1032 wide, x is 516 - 60 = 456, so the 84
    // wide cross ends at 498, 18 short of the edge.
    return CloseCross(card.root, card.width / 2 - CLOSE_INSET, card.height / 2 - CLOSE_INSET, CLOSE_SIZE,
                      [] { ManagerCalls::CloseScenes(true); });
}

Engine::Button* CloseCross(Engine::RectTransform* parent, float x, float y, float size, std::function<void()> click) {
    auto* cross = Engine::UIFactory::MakeBox("CloseButton", parent, x, y, size, size);
    Engine::UIFactory::AddImage(cross, Engine::Color::white(), 0, true)->sprite = HudIcons::CLOSE;
    return HudBuild::TapButton(cross, std::move(click));
}

}  // namespace Ondara
