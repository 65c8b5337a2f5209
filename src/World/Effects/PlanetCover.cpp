#include "World/Effects/PlanetCover.h"

#include "Economy/Planets/StoryManager.h"
#include "Engine/UI/UIFactory.h"

namespace Ondara {

namespace {

// Above the panels and the reward fly-ins, below the loading screen.
constexpr int COVER_SORTING_ORDER = 60;

}  // namespace

void AddPlanetCover() {
    StoryManager* story = StoryManager::Instance;
    if (story == nullptr) return;
    using namespace Engine::UIFactory;
    Engine::RectTransform* canvas = MakeCanvas("PlanetCoverCanvas", COVER_SORTING_ORDER);
    Engine::RectTransform* cover = MakeStretched("Cover", canvas);
    // Starts covered; it never takes taps, so a cover left up cannot lock the game.
    AddImage(cover, Engine::Color(0.02f, 0.03f, 0.08f, story->alpha), 0, false);
    story->hiderUIImage = cover->gameObject();
}

}  // namespace Ondara
