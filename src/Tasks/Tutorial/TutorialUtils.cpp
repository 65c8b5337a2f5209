#include "Tasks/Tutorial/TutorialUtils.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/UIFactory.h"

namespace Ondara::Tasks::Tutorial {

namespace {

// Above the panels (20), below the busy overlay (100).
constexpr int TUTORIAL_SORTING_ORDER = 50;

}  // namespace

TutorialUtils* AddTutorialUtilsToGameScene() {
    using namespace Engine::UIFactory;
    auto* canvas = MakeCanvas("TutorialCanvas", TUTORIAL_SORTING_ORDER);
    auto* utils = canvas->gameObject()->AddComponent<TutorialUtils>();
    auto* blocker = MakeStretched("FingerBlocker", canvas);
    AddImage(blocker, Engine::Color::clear());
    blocker->gameObject()->SetActive(false);
    utils->fingerBlocker = blocker->gameObject();
    return utils;
}

}  // namespace Ondara::Tasks::Tutorial
