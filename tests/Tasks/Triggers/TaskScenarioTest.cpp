#include <iostream>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Tasks/TasksSceneBuilder.h"
#include "Tasks/Triggers/TasksManager.h"

namespace Testing {
namespace {

using Ondara::Tasks::Triggers::TasksManager;

// Ten minutes of a new game played the simple way (a tap on the deploy
// button every second, a new colony whenever one is affordable), with the
// tutorial's tasks shown one after another as the tutorial does. The report
// lists each task completed and when, so the thresholds can be judged.
TEST_F(EconomyTest, TenMinutesOfPlayReportWhichTasksCompleteAndWhen) {
    BuildScene();
    Ondara::AddTasksToGameScene();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    auto* display = Engine::GameObject::Create("Stats")->AddComponent<Ondara::StatsDisplay>();
    colonies->statsDisplay = display;
    wallet->statsDisplay = display;
    auto* buyButton = Engine::GameObject::Create("Line")->AddComponent<Ondara::ColoniesLineButton>();
    buyButton->lineNum = 1;
    TasksManager* manager = TasksManager::Instance;

    struct Completion {
        int id;
        double minute;
    };
    std::vector<Completion> completions;
    int tutorialTask = 0;
    manager->OnTaskComplete.AddListener([&](Ondara::Tasks::Model::Task& task) {
        completions.push_back({task.Id, engine.runtime().time().time / 60});
    });
    ASSERT_TRUE(engine.RunUntil([&] { return manager->TasksInitialized(); }, 10));
    manager->SetActiveTutorialTask(tutorialTask);

    for (int second = 0; second < 600; ++second) {
        button->ButtonDownPhase();
        engine.StepFrames(6);
        button->ButtonUpPhase();
        engine.StepFrames(54);
        const auto tutorial = manager->GetActiveTask("Tutorial");
        if (tutorial != nullptr && tutorial->Status != Ondara::Tasks::Enums::TaskStatus::NOT_COMPLETED && tutorialTask < 7) {
            manager->SetActiveTutorialTask(++tutorialTask);
        }
        for (int slot = 1; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
            if (colonies->GetColony(slot).IsBuilt()) continue;
            colonies->whickHouse = slot;
            buyButton->price = colonies->ColonyPrice(0);
            buyButton->canBuy = wallet->moneyNum > buyButton->price;
            if (buyButton->canBuy) buyButton->CreateColony();
            break;
        }
    }

    std::cout << "Tasks completed in ten minutes of simple play:\n";
    for (const Completion& done : completions) {
        std::cout << "  task " << done.id << " (" << manager->tasks[static_cast<std::size_t>(done.id)]->Category->Name
                  << ") at minute " << done.minute << "\n";
    }
    // The tutorial's population tasks follow the second and third colonies;
    // the category tasks ask for more than taps alone give in ten minutes.
    ASSERT_GE(completions.size(), 2U);
    EXPECT_EQ(completions[0].id, 0);
    EXPECT_LT(completions[0].minute, 5);
    EXPECT_EQ(completions[1].id, 1);
    for (const Completion& done : completions) EXPECT_LT(done.id, 8);
}

}  // namespace
}  // namespace Testing
