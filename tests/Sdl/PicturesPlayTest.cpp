// The panels' pictures as a player sees them, played through the desktop host
// at the phone's two common sizes: the colony types each with their own
// building and a price face that follows the wallet, a refused tap that
// shakes its button, every research row with its own picture, the locked
// tier, the advanced rows' upgraded look and the turret's button icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Views/ColonyLineView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/VectorSprites.h"
#include "Interface/Colonies/ColonyIcons.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"
#include "PlaySteps.h"

namespace {

using namespace Testing;

// The window's size in pixels, the one thing that differs between the two runs of the test.
struct Size {
    int width, height;
};

// A tap at logical coordinates, in the window's own pixels.
void TapAt(const Engine::ScreenRect& rect, float scale) {
    const float x = (rect.x + rect.w / 2) * scale;
    const float y = (rect.y + rect.h / 2) * scale;
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

// No object gives an empty rectangle. The cast is needed because RectTransform::Of takes a
// changeable object; the rectangle is just read here.
Engine::ScreenRect RectOf(const Engine::GameObject* object) {
    return object != nullptr ? Engine::RectTransform::Of(const_cast<Engine::GameObject*>(object))->screenRect()
                             : Engine::ScreenRect{};
}

// Keeps the order of the manager's list, which the test relies on when it takes the front line as
// the cheapest type and the back one as the dearest.
std::vector<Ondara::ColonyLineView*> ShownLines() {
    std::vector<Ondara::ColonyLineView*> shown;
    for (const auto& line : Ondara::GameColoniesManager::Instance->sliderLineObjsList) {
        if (line && line->gameObject()->activeInHierarchy()) shown.push_back(line.Get());
    }
    return shown;
}

// The face is the sprite name of the button's image. A button without an image gives an empty
// name, which matches neither of the two faces the test expects.
std::string FaceOf(const Ondara::ColonyLineView* line) {
    const auto* image = line->colonyButton->gameObject()->GetComponent<Engine::Image>();
    return image != nullptr ? image->sprite : std::string();
}

// The pictures of the rows the list shows now; every one must be drawn.
std::set<std::string> ShownRowPictures(Ondara::ResearchPanelController* controller, int& rows, int& undrawn) {
    // The set drops repeated names, so its size is the number of different pictures. The two
    // counters are added to and not reset: the test passes the same pair for the basic, locked and
    // advanced lists and checks the sums.
    std::set<std::string> pictures;
    for (int index = 0; index < controller->list->numberOfCells(); ++index) {
        auto* view = dynamic_cast<Ondara::ResearchCellView*>(controller->list->GetCellViewAtDataIndex(index));
        // Walks over all the data indexes, but those without a view, or with a hidden picture, are
        // passed over and not counted.
        if (view == nullptr || !view->iconImage || !view->iconImage->gameObject()->activeInHierarchy()) continue;
        ++rows;
        pictures.insert(view->iconImage->sprite);
        if (Engine::VectorSprites::Find(view->iconImage->sprite) == nullptr) ++undrawn;
    }
    return pictures;
}

class PicturesPlay : public ::testing::TestWithParam<Size> {};

TEST_P(PicturesPlay, ColonyAndResearchPicturesPricesAndTheTurretIcon) {
    const Size size = GetParam();
    // The layout is 540 wide at both sizes, so this is 1 for 540 and 2 for 1080. A tap on {270,
    // 690, 1, 1} has its middle at 270.5, 690.5 and goes to 541, 1381 in the larger window.
    const float scale = static_cast<float>(size.width) / 540;
    TempDir data;
    const std::filesystem::path shots =
        std::filesystem::current_path() / ("pictures-play-" + std::to_string(size.width) + "x" + std::to_string(size.height));
    std::filesystem::create_directories(shots);
    {
        // The game is put together by hand here because the window's size must be in the options
        // before the host is made. The host uses the source and the source uses the app's runtime,
        // so they are declared in that order and destroyed in reverse.
        Ondara::App::GameApp app({false, 0, data.path().string()});
        // The source and RunPlay below are given the same number of game frames for each drawn
        // frame.
        ScriptedSource source(app.runtime(), PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME);
        SteppedTimer timer;
        auto options = PlayedGame::Options(timer, shots);
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        Engine::Sdl::DesktopHost host(source, options);

        // Asks for the wallet at each use instead of keeping a pointer from before the game has
        // started to run.
        const auto wallet = [] { return Ondara::AnimalCreator::Instance; };
        std::vector<std::string> facesPoor, facesRich;
        std::set<std::string> linePictures;
        int shownWhenBuilt = 0;
        float firstLineTop = 0;
        float listTop = 0;
        Engine::Vector3 scaleAfterRefusal;
        // -1 cannot be mistaken for the 50 that a refused tap must leave in the wallet.
        double moneyAfterRefusal = -1;
        std::set<std::string> basicPictures, epicPictures;
        int rows = 0, undrawn = 0;
        bool lockedRowShown = false;
        std::string upgradedPicture;
        std::string turretIcon;

        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 0.5, [&] { TapAt({270, 690, 1, 1}, scale); }, [&] { wallet()->moneyNum = 50; }},
            {"04-colonies", 0.8, [&] { Ondara::GameSceneManager::Instance->SceneOpener("colonies", 0, true); }, {}},
            {"05-colony-lines-poor", 0.8, [&] { TapAt(PanelRect("colonies", "ColoniesContent/ColonyBox2"), scale); },
             [&] {
                 for (auto* line : ShownLines()) {
                     facesPoor.push_back(FaceOf(line));
                     linePictures.insert(Ondara::GameColoniesManager::Instance->coloniesList[line->LineNum() - 1]->colonySprite);
                 }
             }},
            {"06-refused-tap", 0.1,
             [&] {
                 const auto lines = ShownLines();
                 ASSERT_FALSE(lines.empty());
                 // With 50 in the wallet this tap must be refused. The step lasts just 0.1, so
                 // that the shake is still going on when the button's scale is read at its end; a
                 // longer step could find it back at 1.
                 TapAt(RectOf(lines.front()->colonyButton->gameObject()), scale);
             },
             [&] {
                 scaleAfterRefusal = ShownLines().front()->colonyButton->transform()->localScale();
                 moneyAfterRefusal = wallet()->moneyNum;
             }},
            {"07-colony-lines-rich", 0.8, [&] { wallet()->moneyNum = 1e7; },
             [&] {
                 for (auto* line : ShownLines()) facesRich.push_back(FaceOf(line));
             }},
            {"08-built-slot-lines", 0.8,
             [&] {
                 Ondara::GameSceneManager::Instance->SceneOpener("colonies", 0, true);
                 // Puts slot 0 at level 4 directly, without paying. The next step then opens that
                 // slot through ColonyBox1, where the four lowest types should no longer be
                 // offered.
                 Ondara::GameColoniesManager::Instance->UpgradeTheColonyHouse(0, 4);
             },
             [&] {}},
            {"09-built-slot-lines", 0.8, [&] { TapAt(PanelRect("colonies", "ColoniesContent/ColonyBox1"), scale); },
             [&] {
                 const auto lines = ShownLines();
                 shownWhenBuilt = static_cast<int>(lines.size());
                 // The top of the first line and the top of the list are both kept, because their
                 // distance shows whether the hidden lines have left a gap above.
                 if (!lines.empty()) firstLineTop = RectOf(lines.front()->gameObject()).y;
                 listTop = PanelRect("colonies2", "Colonies2Content/Lines").y;
             }},
            {"10-research-basic", 0.8,
             [&] {
                 // The colony panels are closed first, so that the tap can reach the button on the
                 // bottom bar.
                 Ondara::GameSceneManager::Instance->SceneOpener("", 10, true);
                 TapAt(HudRect("BottomHud/BottomBar/ResearchButton"), scale);
             },
             [&] { basicPictures = ShownRowPictures(Ondara::BasicResearchPanelController::Instance, rows, undrawn); }},
            {"11-research-locked-tier", 0.8,
             [&] {
                 auto* basic = Ondara::BasicResearchPanelController::Instance;
                 // The locked row is searched for in the data, since a row further down may have
                 // no view yet. Jumping to its index brings it into the list, and the closing
                 // action then looks for its view.
                 for (std::size_t index = 0; index < basic->PanelData.size(); ++index) {
                     const auto* row = dynamic_cast<const Ondara::BasicResearchData*>(basic->PanelData[index].get());
                     if (row != nullptr && row->isLocked) {
                         basic->list->JumpToDataIndex(static_cast<int>(index));
                         break;
                     }
                 }
             },
             [&] {
                 auto* basic = Ondara::BasicResearchPanelController::Instance;
                 for (int index = 0; index < basic->list->numberOfCells(); ++index) {
                     auto* view = dynamic_cast<Ondara::BasicResearchCellView*>(basic->list->GetCellViewAtDataIndex(index));
                     // Views exist just for part of the data, so each is checked before its row is
                     // read. If several locked rows are shown, the last one decides the result.
                     if (view != nullptr && view->basicResearchData != nullptr && view->basicResearchData->isLocked) {
                         lockedRowShown = view->lockIcon->activeInHierarchy();
                     }
                 }
                 // The returned names are not needed; the call adds this part of the list to the
                 // counts of rows and undrawn pictures.
                 ShownRowPictures(basic, rows, undrawn);
             }},
            {"12-research-epic", 0.8,
             [&] {
                 // The gems are set before the tab is opened, so that the purchase in the next
                 // step can be paid for.
                 wallet()->diamondNum = 600;
                 TapAt(PanelRect("research", "ResearchContent/EpicTab"), scale);
             },
             [&] { epicPictures = ShownRowPictures(Ondara::EpicResearchPanelController::Instance, rows, undrawn); }},
            {"13-research-epic-upgraded", 0.8,
             [&] {
                 auto* epic = Ondara::EpicResearchPanelController::Instance;
                 auto* view = dynamic_cast<Ondara::EpicResearchCellView*>(epic->list->GetCellViewAtDataIndex(0));
                 ASSERT_NE(view, nullptr);
                 TapAt(RectOf(view->researchButton->gameObject()), scale);
             },
             [&] {
                 // The view is fetched again after the purchase instead of being kept from the
                 // opening action, so the row is read as the list shows it now.
                 auto* view = dynamic_cast<Ondara::EpicResearchCellView*>(
                     Ondara::EpicResearchPanelController::Instance->list->GetCellViewAtDataIndex(0));
                 if (view != nullptr && view->upgradedImage && view->upgradedImage->gameObject()->activeInHierarchy()) {
                     upgradedPicture = view->upgradedImage->sprite;
                 }
             }},
            {"14-turret", 0.8,
             [&] {
                 Ondara::GameSceneManager::Instance->SceneOpener("", 10, true);
                 TapAt(HudRect("BottomHud/BottomBar/TurretButton"), scale);
             },
             [&] {
                 Engine::Transform* icon = PanelPart("turret", "Background/Buttons/Activate With Ad/Icon");
                 const auto* image = icon != nullptr ? icon->gameObject()->GetComponent<Engine::Image>() : nullptr;
                 if (image != nullptr) turretIcon = image->sprite;
             }},
            {"15-end", 0.1, {}, {}},
        };
        // A sprite the renderer has no picture for is drawn as a plain square: none may be on screen.
        std::set<std::string> placeholders;
        for (PlayStep& step : steps) {
            // Wraps the closing action of each step. The old action is copied into the new one
            // before it is replaced, and it is tested before the call because some steps have
            // none. The sprites are then gathered from the draw list as it stands at the end of
            // each step, not from every frame.
            step.end = [&app, &placeholders, end = step.end] {
                if (end) end();
                for (const Engine::DrawCommand& command : app.runtime().drawList().commands) {
                    if (command.kind == Engine::DrawCommand::Kind::SPRITE) placeholders.insert(command.spriteId);
                }
            };
        }
        ASSERT_EQ(RunPlay(host, source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        // Being a set, it names each missing sprite once, however many steps showed it. These
        // failures do not stop the test, so all of them are listed in one run.
        for (const std::string& id : placeholders) ADD_FAILURE() << "no picture for sprite " << id;
        // Without this, an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(facesPoor.empty());
        for (const std::string& face : facesPoor) EXPECT_EQ(face, Ondara::ColonyIcons::BUY_LOCKED) << "50 buys no colony type";
        EXPECT_EQ(facesRich.front(), Ondara::ColonyIcons::BUY) << "ten million buys the cheapest";
        EXPECT_EQ(facesRich.back(), Ondara::ColonyIcons::BUY_LOCKED) << "but not the dearest";
        // The set holds each picture once, so the sizes are equal only if no two lines share one:
        // five lines with four different pictures would give 4 against 5.
        EXPECT_EQ(linePictures.size(), facesPoor.size()) << "every colony type its own picture";
        for (const std::string& picture : linePictures) EXPECT_NE(Engine::VectorSprites::Find(picture), nullptr) << picture;
        EXPECT_NE(scaleAfterRefusal.x, 1.0f) << "a refused tap shakes its button";
        EXPECT_EQ(moneyAfterRefusal, 50) << "and charges nothing";
        // A slot at level 4 offers the types above it, so the four lowest are gone and the rest of
        // the list remains.
        EXPECT_EQ(shownWhenBuilt, static_cast<int>(Ondara::GameColoniesManager::Instance->coloniesList.size()) - 4);
        // Both tops are in the layout's own coordinates, so the limit of 20 means the same at both
        // window sizes.
        EXPECT_LT(firstLineTop - listTop, 20) << "the types above a built slot's start at the top of the list";
        // Guards the next check: with no rows counted, there could be no undrawn ones either.
        EXPECT_GT(rows, 6);
        EXPECT_EQ(undrawn, 0) << "every shown row's picture is drawn";
        EXPECT_GE(basicPictures.size(), 4u) << "basic rows each show their own picture";
        EXPECT_GE(epicPictures.size(), 3u) << "epic rows each show their own picture";
        EXPECT_TRUE(lockedRowShown) << "the locked tier's rows show their lock";
        // The name stays empty unless the upgraded image was active after the purchase, so this
        // checks the look and not just the buying.
        EXPECT_NE(upgradedPicture, "") << "a bought epic item shows its upgraded picture";
        EXPECT_NE(Engine::VectorSprites::Find(upgradedPicture), nullptr);
        EXPECT_NE(turretIcon, "");
        EXPECT_NE(Engine::VectorSprites::Find(turretIcon), nullptr) << "the turret's ad button shows a picture, not a square";
        app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    for (const char* name : {"05-colony-lines-poor.png", "07-colony-lines-rich.png", "09-built-slot-lines.png",
                             "10-research-basic.png", "11-research-locked-tier.png", "12-research-epic.png",
                             "13-research-epic-upgraded.png", "14-turret.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// Both sizes have the same shape, one being twice the other, so the same layout coordinates serve
// both. The last argument names the runs by size, such as 540x960, in the same form as their
// picture folders.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, PicturesPlay, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& tested) { return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height); });

}  // namespace
