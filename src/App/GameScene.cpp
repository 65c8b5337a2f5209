#include "App/GameScene.h"

#include "Engine/UI/UIFactory.h"
#include "Economy/EconomySceneBuilder.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"

namespace Ondara::App {

using namespace Engine::UIFactory;

void BuildGameScene() {
    auto* canvas = MakeCanvas("GameCanvas", 0);
    AddImage(MakeStretched("Sky", canvas), Engine::Color::FromBytes(24, 28, 56), 0, false);
    AddText(MakeBox("Placeholder", canvas, 0, 0, 480, 100), "The colony is on its way", 32, Engine::Color::white());
    // The economy finds its panels through the navigator, so the panels come first.
    AddPanelsToGameScene();
    AddEconomyToGameScene();
}

}  // namespace Ondara::App
