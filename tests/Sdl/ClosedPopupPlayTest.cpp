// An info popup shrinks back to the button it grew from and stays there,
// scaled to nothing: what it held must not be drawn at that spot (its text,
// drawn at the fonts' smallest size in a box of no width, made a column of
// specks over the solar panel's second battery).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Engine/Sdl/SdlHandles.h"
#include "Interface/Info/InfoPanelManager.h"
#include "PlaySteps.h"

namespace {

using namespace Testing;

// The largest difference of a colour channel between two pictures inside an area.
int LargestDifference(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
    int largest = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * a->format->BytesPerPixel;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * b->format->BytesPerPixel;
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(pa[c] - pb[c]));
        }
    }
    return largest;
}

TEST(ClosedPopupPlay, AClosedInfoPopupLeavesNothingWhereItShrankTo) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "closed-popup-play";
    std::filesystem::create_directories(shots);
    // Inside the second battery of the solar panel, in logical pixels.
    const Engine::ScreenPoint spot{220, 455};
    {
        PlayedGame game(data, shots);
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 1.0, [] { Tap({270, 690, 1, 1}); }, {}},
            {"03-solar-panels", 1.0, [] { Ondara::GameSceneManager::Instance->SceneOpener("build silo", 0, true); }, {}},
            {"04-popup-open", 1.0,
             [] {
                 Ondara::InfoPanelData info;
                 info.InfoText = "Solar panels keep earning while you are away, for up to 30 min";
                 info.StartPosition = {-100, 50, 0};
                 Ondara::InfoPanelManager::Instance->OpenInfoPanel(info);
             },
             {}},
            {"05-popup-closed", 1.0, [] { Ondara::InfoPanelManager::Instance->CloseInfoPanel(); }, {}},
            {"06-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Sdl::SurfacePtr before(IMG_Load((shots / "03-solar-panels.png").c_str()));
    Engine::Sdl::SurfacePtr after(IMG_Load((shots / "05-popup-closed.png").c_str()));
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    const SDL_Rect area{static_cast<int>(spot.x) - 30, static_cast<int>(spot.y) - 40, 60, 80};
    EXPECT_LT(LargestDifference(before.get(), after.get(), area), 12) << "the closed popup draws nothing over the battery";
}

}  // namespace
