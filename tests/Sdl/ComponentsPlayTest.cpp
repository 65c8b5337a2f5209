#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Platform/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Info/InfoPanelManager.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

// Where a part of the info popup lies on the screen.
Engine::ScreenRect PopupRect(const std::string& path) {
    const Ondara::InfoPanelManager* manager = Ondara::InfoPanelManager::Instance;
    Ondara::InfoPanelDisplay* display = manager != nullptr ? manager->infoPanelDisplay.Get() : nullptr;
    Engine::Transform* found = display != nullptr ? display->transform()->Find(path) : nullptr;
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject())->screenRect() : Engine::ScreenRect{};
}

float PopupScale() {
    const Ondara::InfoPanelManager* manager = Ondara::InfoPanelManager::Instance;
    return manager != nullptr && manager->infoPanelDisplay ? manager->infoPanelDisplay->transform()->localScale().x : -1;
}

TEST(ComponentsPlay, TheInfoPopupOpensWithItsPictureAndClosesOnItsCross) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "components-play";
    std::filesystem::create_directories(shots);
    float openScale = -1, closedScale = -1;
    int closes = 0;
    {
        PlayedGame game(data, shots);
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"03-info-popup", 0.8,
             [&closes] {
                 Ondara::InfoPanelData data("Each astronaut in a colony digs mineral every second; more colonies hold more of them.",
                                            "hud/astronaut", {-300, -700, 0}, {}, false, {}, [&closes] { ++closes; }, {}, false);
                 Ondara::InfoPanelManager::Instance->OpenInfoPanel(data);
             },
             [&openScale] { openScale = PopupScale(); }},
            {"04-notice", 0.8,
             [] {
                 Ondara::InfoPanelData data("Your colonies are full.", "", {300, 700, 0}, {}, true, {}, {}, {}, true);
                 Ondara::InfoPanelManager::Instance->OpenInfoPanel(data);
             },
             {}},
            {"05-closed", 0.8, [] { Tap(PopupRect("Card/CloseButton")); }, [&closedScale] { closedScale = PopupScale(); }},
            {"06-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_FLOAT_EQ(openScale, 1);
    EXPECT_FLOAT_EQ(closedScale, 0) << "a click on the cross closes it";
    EXPECT_EQ(closes, 0) << "the second open replaced the first record";
    EXPECT_TRUE(std::filesystem::exists(shots / "04-notice.png"));
}

}  // namespace
