#include "App/GameScene.h"

#include "App/SceneBuilding.h"

namespace Ondara::App {

void BuildGameScene() {
    auto* canvas = MakeCanvas("GameCanvas", 0);
    AddImage(MakeStretched("Sky", canvas), Engine::Color::FromBytes(24, 28, 56));
    AddText(MakeBox("Placeholder", canvas, 0, 0, 480, 100), "The colony is on its way", 32, Engine::Color::white());
}

}  // namespace Ondara::App
