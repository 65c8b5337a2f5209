// The tasks played through the desktop host at the phone's two common sizes,
// in English and in German: the strip under the HUD's top rows with the
// tutorial's card above its cells, as the tutorial's end leaves them, research
// bought with clicks until the strip's research task is done, its badge, the
// achievements button opening the tasks panel, the collect with its reward
// flying to the money counter, and the next task coming in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"
#include "PlaySteps.h"
#include "Tasks/Panel/TaskBarCellView.h"
#include "Tasks/Panel/TaskBarController.h"
#include "Tasks/Panel/TaskCellView.h"
#include "Tasks/Panel/TaskPanelController.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialTaskView.h"
#include "Tasks/Tutorial/TutorialUtils.h"

namespace {

using namespace Testing;
using Ondara::Tasks::UI::TaskBarController;
using Ondara::Panels::Tasks::Controller::TaskPanelController;
using Ondara::Panels::Tasks::View::TaskCellView;
using Ondara::Tasks::Enums::TaskStatus;

// One run of the test: the window's size in its own pixels, and the language code. The code picks
// the language row to tap and is part of the screenshot folder's and the test's name.
struct PlayRun {
    int width, height;
    const char* language;
};

// A tap at logical coordinates, in the window's own pixels.
void TapAt(const Engine::ScreenRect& rect, float scale) {
    // An empty rectangle, such as RectOf gives for a null object, fails here instead of tapping
    // the corner. The assertion leaves only this function, so the caller's step still goes on.
    ASSERT_GT(rect.w, 0);
    // The middle of the rectangle is scaled, not its corner: {270, 40, 1, 1} at scale 2 is pressed
    // at (541, 81).
    const float x = (rect.x + rect.w / 2) * scale;
    const float y = (rect.y + rect.h / 2) * scale;
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

// Null is allowed, so that a lookup can be passed straight in; TapAt then reports the missing
// object by its zero width.
Engine::ScreenRect RectOf(Engine::GameObject* object) {
    return object != nullptr ? Engine::RectTransform::Of(object)->screenRect() : Engine::ScreenRect{};
}

// A save whose player has already moved on from the first planet task, so
// the research task leads the first category.
void SeedSave(const TempDir& data) {
    // This app lives only to write the save. It steps a frame before the store is used, because
    // the store's instance is dereferenced unchecked, and it is shut down before the played app
    // opens the same folder.
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto& store = *Ondara::Storage::LocalDatabase::Instance;
    store.Set(Ondara::Storage::LocalData::Policy, 1);
    // With task 8 passed, the strip and the panel both begin with task 9, the id the test follows
    // to its collect.
    store.Set(Ondara::Storage::StoredKey{"task_8", true, Ondara::Storage::StoredKeyType::INT}, 2);
    app.Shutdown();
    Engine::Log::CloseFile();
}

// The id of the task in a strip cell counted from 0, or -1 when the cell, its view or its task is
// absent. Child 0 of the parent is not counted as a cell, so cell 0 is child 1; with four
// children, cell 2 is the last and cell 3 gives -1.
int StripTaskId(std::size_t cell) {
    Engine::Transform* parent = TaskBarController::Instance->taskBarCellViewParent->transform();
    Engine::Transform* child = static_cast<int>(cell) + 1 < parent->childCount() ? parent->GetChild(static_cast<int>(cell) + 1) : nullptr;
    auto* view = child != nullptr ? child->gameObject()->GetComponent<Ondara::Tasks::UI::TaskBarCellView>() : nullptr;
    return view != nullptr && view->task != nullptr ? view->task->Id : -1;
}

// The tutorial's card and the strip's cells on the screen, top down, when
// each lies wholly under the one before it; otherwise what covers what.
std::string StripOverlaps() {
    using Ondara::Tasks::Tutorial::TutorialUtils;
    // The order of this list matters, since only neighbours are compared: the card first, if it is
    // up, then the cells by child index.
    std::vector<std::pair<std::string, Engine::ScreenRect>> boxes;
    Engine::GameObject* card = TutorialUtils::Instance->tutorialTaskView->gameObject();
    if (card->activeInHierarchy()) boxes.push_back({"the card", RectOf(card)});
    Engine::Transform* parent = TaskBarController::Instance->taskBarCellViewParent->transform();
    for (int i = 1; i < parent->childCount(); ++i) {
        boxes.push_back({"cell " + std::to_string(i), RectOf(parent->GetChild(i)->gameObject())});
    }
    std::string overlaps;
    // Starting at 1 gives every box one above it; with no box or a single one there is nothing to
    // compare and the result is empty.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const auto& [aboveName, above] = boxes[i - 1];
        const auto& [belowName, below] = boxes[i];
        // Half a pixel is forgiven as rounding. A box ending at 150 may have the next one start at
        // 149.6, but one starting at 149 is reported.
        if (above.y + above.h > below.y + 0.5f) overlaps += aboveName + " covers " + belowName + "; ";
    }
    return overlaps;
}

// Null when the list has no view for that index or the view is of another type, so callers check
// it. The panel's controller itself must already exist.
TaskCellView* PanelRow(int index) {
    Engine::RecycledList* list = TaskPanelController::Instance->scroller.Get();
    return dynamic_cast<TaskCellView*>(list->GetCellViewAtDataIndex(index));
}

// The first basic research row whose level can still rise.
Ondara::ResearchCellView* OpenResearchRow() {
    // The row is searched for afresh before each purchase: once a research reaches its maximum it
    // is passed over and the next one is bought. Without a controller the loop never runs and the
    // result is null.
    auto* controller = Ondara::BasicResearchPanelController::Instance;
    for (int i = 0; controller != nullptr && i < controller->list->numberOfCells(); ++i) {
        auto* row = dynamic_cast<Ondara::ResearchCellView*>(controller->list->GetCellViewAtDataIndex(i));
        if (row == nullptr || row->researchData == nullptr || !row->researchButton) continue;
        const auto& model = *row->researchData->ResearchModel;
        if (model.currentResearchNum < model.maxResearchNum) return row;
    }
    return nullptr;
}

class TasksPlay : public ::testing::TestWithParam<PlayRun> {};

// The steps are only listed at first; RunPlay runs them later. Their callbacks tap or note what
// they see in the locals below, and the expectations compare those notes once the app is shut
// down.
TEST_P(TasksPlay, ResearchCompletesTheStripsTaskAndThePanelCollectsIt) {
    const PlayRun run = GetParam();
    // The layout is 540 wide, so the factor is 1 or 2 here. One factor serves both axes because
    // both windows have the same proportions.
    const float scale = static_cast<float>(run.width) / 540;
    TempDir data;
    SeedSave(data);
    const std::filesystem::path shots = std::filesystem::current_path() /
                                        ("tasks-play-" + std::to_string(run.width) + "x" + std::to_string(run.height) + "-" + run.language);
    std::filesystem::create_directories(shots);
    {
        Ondara::App::GameApp app({false, 0, data.path().string(), ""});
        // The large window draws fewer frames, so that its play takes no longer.
        const int framesPerDrawn = PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME * static_cast<int>(scale);
        // Declared after the app whose runtime it uses, and before the host that uses it:
        // destruction runs backwards, so the host goes first and the app last.
        ScriptedSource source(app.runtime(), framesPerDrawn);
        SteppedTimer timer;
        auto options = PlayedGame::Options(timer, shots);
        options.windowWidth = run.width;
        options.windowHeight = run.height;
        Engine::Sdl::DesktopHost host(source, options);

        // Asks for the instance at each call, since the steps run long after this line.
        const auto manager = [] { return Ondara::Tasks::Triggers::TasksManager::Instance; };
        // The results start at values that fail their expectations, so a step that never ran
        // cannot pass unnoticed. Only the overlaps start out as they should end, empty. The
        // callbacks hold references to these locals, which therefore have to outlive the play.
        std::vector<int> stripAtStart;
        int researchBefore = -1, researchAfter = -1;
        TaskStatus statusWhenDone = TaskStatus::NOT_COMPLETED;
        std::string badgeWhenDone;
        bool panelOpen = false;
        std::vector<int> rowsWhenOpen;
        bool blockedWhileCollecting = false;
        double moneyBeforeCollect = 0, moneyAfterCollect = 0;
        TaskStatus statusAfterCollect = TaskStatus::NOT_COMPLETED;
        bool blockedAfter = true;
        int firstRowAfter = -1;
        int stripFirstAfter = -1;
        bool badgeAfter = true;
        bool panelClosed = false;
        std::vector<std::string> overlaps;
        const auto noteOverlaps = [&overlaps](const std::string& when) {
            if (const std::string found = StripOverlaps(); !found.empty()) overlaps.push_back(when + ": " + found);
        };

        std::vector<PlayStep> steps = {
            {"01-start", 6.5, {}, [&] {
                 for (std::size_t i = 0; i < 3; ++i) stripAtStart.push_back(StripTaskId(i));
                 researchBefore = Ondara::ResearchManager::Instance->totalResearchNum;
             }},
        };
        // Other languages are picked by clicks through the settings. The row is found by its
        // object path, Background/Language_de for German, not by its label.
        if (std::string(run.language) != "en") {
            steps.push_back({"02-settings", 0.8, [scale] { TapAt(HudRect("BottomHud/BottomBar/SettingsButton"), scale); }, {}});
            steps.push_back({"02-language-page", 0.8, [scale] { TapAt(PanelRect("settingsmain", "Background/LanguageButton"), scale); }, {}});
            const std::string row = std::string("Background/Language_") + run.language;
            // The row's path is captured by value, because the string is gone at the end of this
            // block, before the step runs.
            steps.push_back({"02-language-picked", 0.8, [scale, row] { TapAt(PanelRect("language", row), scale); }, {}});
            steps.push_back({"02-language-closed", 1.2, [scale] { TapAt({270, 40, 1, 1}, scale); }, {}});
        }
        // The tutorial's last card stays up after its end, above the strip's cells.
        steps.push_back({"03-tutorial-card", 0.5, [&] {
                             // The tutorial is not played through; its last task is made active
                             // and its card shown directly. The overlaps are looked at when the
                             // step ends.
                             manager()->SetActiveTutorialTask(7);
                             Ondara::Tasks::Tutorial::TutorialUtils::Instance->ShowTutorialTask();
                         },
                         [&] { noteOverlaps("card up"); }});
        // Money for the twenty purchases, set before the research panel opens.
        steps.push_back({"03-strip", 0.5, {}, [] { Ondara::AnimalCreator::Instance->moneyNum = 1e6; }});
        steps.push_back({"04-research", 0.8, [scale] { TapAt(HudRect("BottomHud/BottomBar/ResearchButton"), scale); }, {}});
        for (int i = 0; i < 20; ++i) {
            steps.push_back({"05-buy-" + std::to_string(i), 0.1, [scale] {
                                 Ondara::ResearchCellView* row = OpenResearchRow();
                                 // A failed assertion leaves only this callback; the play
                                 // continues with the next step.
                                 ASSERT_NE(row, nullptr);
                                 TapAt(RectOf(row->researchButton->gameObject()), scale);
                             }, {}});
        }
        steps.push_back({"06-research-closed", 0.8, [scale] { TapAt({270, 40, 1, 1}, scale); },
                         [&] { researchAfter = Ondara::ResearchManager::Instance->totalResearchNum; }});
        steps.push_back({"07-task-done", 1.5, {}, [&] {
                             statusWhenDone = manager()->tasks.at(9)->Status;
                             // The text counts only while the badge is showing, so a "1" left in a
                             // hidden badge would not pass.
                             badgeWhenDone = TaskBarController::Instance->taskCollectableCountParent->activeSelf()
                                                 ? TaskBarController::Instance->taskCollectableCountText->text
                                                 : "";
                             noteOverlaps("task done");
                         }});
        steps.push_back({"07-task-settled", 1.5, {}, [&] { noteOverlaps("task settled"); }});
        steps.push_back({"08-panel", 1.0, [scale] { TapAt(HudRect("TaskBar/AchievementsButton"), scale); }, [&] {
                             panelOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen("tasksPanel");
                             for (int i = 0; i < 3; ++i) rowsWhenOpen.push_back(PanelRow(i) != nullptr && PanelRow(i)->task ? PanelRow(i)->task->Id : -1);
                         }});
        steps.push_back({"09-collecting", 0.3, [&, scale] {
                             // Read just before the tap, so that the money given and spent for the
                             // research stays out of the difference.
                             moneyBeforeCollect = Ondara::AnimalCreator::Instance->moneyNum;
                             TaskCellView* row = PanelRow(0);
                             ASSERT_NE(row, nullptr);
                             TapAt(RectOf(row->collectButton->gameObject()), scale);
                         },
                         [&] { blockedWhileCollecting = Ondara::Tasks::Tutorial::TutorialUtils::Instance->fingerBlocker->activeSelf(); }});
        steps.push_back({"10-collected", 3.0, {}, [&] {
                             statusAfterCollect = manager()->tasks.at(9)->Status;
                             moneyAfterCollect = Ondara::AnimalCreator::Instance->moneyNum;
                             blockedAfter = Ondara::Tasks::Tutorial::TutorialUtils::Instance->fingerBlocker->activeSelf();
                             firstRowAfter = PanelRow(0) != nullptr && PanelRow(0)->task ? PanelRow(0)->task->Id : -1;
                         }});
        steps.push_back({"11-panel-closed", 1.2, [scale] { TapAt({270, 40, 1, 1}, scale); }, [&] {
                             panelClosed = !Ondara::GameSceneManager::Instance->IsAnySceneOpen();
                             stripFirstAfter = StripTaskId(0);
                             badgeAfter = TaskBarController::Instance->taskCollectableCountParent->activeSelf();
                             noteOverlaps("next task in");
                         }});
        steps.push_back({"12-last", 0.1, {}, {}});
        ASSERT_EQ(RunPlay(host, source, framesPerDrawn, steps, shots), 0);
        app.Shutdown(true);

        EXPECT_EQ(stripAtStart, (std::vector<int>{9, 38, 68}));
        // At least twenty more, one for each tap, so a tap that bought nothing shows up here.
        EXPECT_GE(researchAfter, researchBefore + 20);
        EXPECT_EQ(statusWhenDone, TaskStatus::COMPLETED);
        EXPECT_EQ(badgeWhenDone, "1");
        EXPECT_TRUE(panelOpen);
        EXPECT_EQ(rowsWhenOpen, (std::vector<int>{9, 38, 68}));
        EXPECT_TRUE(blockedWhileCollecting);
        EXPECT_EQ(statusAfterCollect, TaskStatus::COLLECTED);
        EXPECT_FALSE(blockedAfter);
        // A lower bound, so other money coming in meanwhile does not fail the test.
        EXPECT_GE(moneyAfterCollect - moneyBeforeCollect, 1500) << "the task's 1500 money flew to the counter";
        EXPECT_EQ(firstRowAfter, 10);
        EXPECT_EQ(stripFirstAfter, 10);
        EXPECT_FALSE(badgeAfter);
        EXPECT_TRUE(panelClosed);
        // Compared with an empty list rather than tested for emptiness, so a failure prints which
        // boxes overlapped and when.
        EXPECT_EQ(overlaps, std::vector<std::string>{});
    }
    Engine::Log::CloseFile();
    // The files carry the names of their steps, so renaming a step means changing this list too.
    for (const char* name : {"03-tutorial-card.png", "03-strip.png", "07-task-done.png", "07-task-settled.png", "08-panel.png", "10-collected.png", "11-panel-closed.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, TasksPlay,
                         ::testing::Values(PlayRun{540, 960, "en"}, PlayRun{1080, 1920, "de"}),
                         [](const auto& tested) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, as in 1080x1920_de; a language code with a hyphen would need
                             // converting first.
                             return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height) + "_" + tested.param.language;
                         });

}  // namespace
