/*
 * Builds the game scene with chosen task statuses already stored, then gives tests short ways to
 * read the task strip, the panel and the badge. SetUp installs the analytics and audio recorders
 * first; a test then calls Start once, and after that the helpers may be used. They look up the
 * singletons on each call, so they see the live scene and not a snapshot. Sounds and events are
 * read back from the recorders by name.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "App/GameScene.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Tasks/Panel/TaskBarCellView.h"
#include "Tasks/Panel/TaskBarController.h"
#include "Tasks/Panel/TaskCellView.h"
#include "Tasks/Panel/TaskPanelController.h"
#include "Tasks/Triggers/TasksManager.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {

// The game scene headless with its task strip and tasks panel, over a key
// store holding the given task statuses (by task position), once the tasks
// have loaded.
class TaskViewsTest : public ::testing::Test {
protected:
    using TasksManager = Ondara::Tasks::Triggers::TasksManager;
    using TaskBarController = Ondara::Tasks::UI::TaskBarController;
    using TaskBarCellView = Ondara::Tasks::UI::TaskBarCellView;
    using TaskPanelController = Ondara::Panels::Tasks::Controller::TaskPanelController;
    using TaskCellView = Ondara::Panels::Tasks::View::TaskCellView;
    using TaskStatus = Ondara::Tasks::Enums::TaskStatus;

    // These are the numbers kept in the key store. A task with neither, stored as 0, is still
    // open.
    static constexpr int COLLECTED = 2;
    static constexpr int COMPLETED = 1;

    void SetUp() override {
        analytics.Install();
        engine.runtime().SetAudioBackend(&audio);
    }

    // Building happens here and not in SetUp because the statuses differ per test and have to be
    // in the store before the tasks load.
    void Start(const std::map<int, int>& statuses = {}) {
        auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        store->Set(Ondara::Storage::LocalData::Policy, 1);
        for (const auto& [position, status] : statuses) {
            // Position 8 with status 2 becomes the integer key "task_8" holding 2.
            store->Set(Ondara::Storage::StoredKey{"task_" + std::to_string(position), true, Ondara::Storage::StoredKeyType::INT}, status);
        }
        Ondara::LocalizationFacade::UseGameTables();
        auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
        ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
        Ondara::App::BuildGameScene();
        ASSERT_TRUE(engine.RunUntil([] { return TasksManager::Instance != nullptr && TasksManager::Instance->TasksInitialized(); }, 10));
        engine.RunFor(0.6);
        // Drops the sounds made while the scene came up, so Played counts from the end of Start.
        audio.Clear();
    }

    // Statuses that make position `active` the first open task of its
    // category: every task of the category from `first` before it collected.
    static std::map<int, int> CollectedUpTo(int first, int active, int activeStatus = 0) {
        // CollectedUpTo(8, 10, 1) gives {8: 2, 9: 2, 10: 1}. With the default status the active
        // position is left out of the map, so Start writes no key for it.
        std::map<int, int> statuses;
        for (int i = first; i < active; ++i) statuses[i] = COLLECTED;
        if (activeStatus != 0) statuses[active] = activeStatus;
        return statuses;
    }

    std::vector<TaskBarCellView*> StripCells() const {
        std::vector<TaskBarCellView*> cells;
        Engine::Transform* parent = TaskBarController::Instance->taskBarCellViewParent->transform();
        // Child 0 is passed over, as are inactive children; the rest come back in sibling order.
        for (int i = 1; i < parent->childCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->gameObject();
            if (child->activeSelf()) cells.push_back(child->GetComponent<TaskBarCellView>());
        }
        return cells;
    }

    // The panel's rows as the list shows them, in row order.
    std::vector<TaskCellView*> PanelRows() const {
        std::vector<TaskCellView*> rows;
        Engine::RecycledList* list = TaskPanelController::Instance->scroller.Get();
        for (int i = 0; i < list->numberOfCells(); ++i) {
            // An entry that is no TaskCellView is dropped, so an index in the result can be lower
            // than the row's data index.
            if (auto* row = dynamic_cast<TaskCellView*>(list->GetCellViewAtDataIndex(i))) rows.push_back(row);
        }
        return rows;
    }

    void OpenPanel() {
        TaskBarController::Instance->OpenTasks();
        engine.RunFor(1);
    }

    // A position outside the list throws, a negative one too, since the cast turns it into a huge
    // index.
    std::shared_ptr<Ondara::Tasks::Model::Task> TaskAt(int position) const { return TasksManager::Instance->tasks.at(static_cast<std::size_t>(position)); }

    bool BadgeShown() const { return TaskBarController::Instance->taskCollectableCountParent->activeSelf(); }
    std::string BadgeText() const { return TaskBarController::Instance->taskCollectableCountText->text; }
    int Played(const std::string& sound) const { return audio.PlayCount("Ondara/Sounds/" + sound); }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : analytics.eventAnalytics->calls) count += call.name == name ? 1 : 0;
        return count;
    }

    Engine::RecordingAudioBackend audio;  // outlives the runtime, whose sources talk to it
    TestEngine engine;
    RecordingAnalytics analytics;
};

}  // namespace Testing
