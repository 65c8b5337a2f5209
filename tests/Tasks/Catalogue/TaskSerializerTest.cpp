/*
 * Checks where the task document comes from at start-up: a remote value when there is a usable
 * one, otherwise the built-in resource. Load plays the loading and game scenes with a fake remote
 * config, or skips them, then waits for the cached document and notes the game time it took. The
 * tests judge the outcome by the task count, the log and that time. The remote value is set before
 * Load, which starts the scenes that read it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "Tasks/Catalogue/TaskSerializer.h"
#include "support/FakeRemoteConfig.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::CrashlyticsInit;
using Ondara::Tasks::TasksYaml;
using Ondara::Tasks::Serialization::TaskSerializer;

// With a single task, this document cannot be mistaken for the built-in one of 98.
constexpr const char* ONE_TASK =
    "categories:\n- &c1\n  name: Category_1\ntriggers:\n- &t\n  name: NewPlanet\n  variableTypes: [ ]\n"
    "tasks:\n- category: *c1\n  trigger: *t\n  variables: [ ]\n  reward:\n    rewardAmount: 7\n    rewardType: GEM\n";

// The start-up object in the loading scene, its values handed out once the game scene runs.
class TaskSerializerTest : public ::testing::Test {
protected:
    std::shared_ptr<TasksYaml> Load(bool withRemoteConfig) {
        if (withRemoteConfig) {
            CrashlyticsInit::UseService(remote);
            Engine::SceneManager::RegisterScene(0, "Loading", [] {
                Engine::GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>(std::vector<Ondara::RemoteValueRow>{});
            });
            Engine::SceneManager::RegisterScene(1, "Game", [] {});
            Engine::SceneManager::LoadScene(0);
            // Gives the start-up object a few frames in the loading scene before the change to the
            // game scene, after which the values are handed out.
            engine.StepFrames(3);
            Engine::SceneManager::LoadScene(1);
        }
        auto loading = TaskSerializer::CachedData();
        // The limit of 10 seconds leaves room for the five-second wait. Running past it gives a
        // null document, which the tests assert against before using it.
        if (!engine.RunUntil([&] { return loading.IsCompleted(); }, 10)) return nullptr;
        loadedAfter = engine.runtime().time().time;
        return loading.GetResult();
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : log.Lines()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Made before the engine and destroyed after it, so lines logged while the engine starts or
    // stops are captured too.
    LogCapture log;
    TestEngine engine;
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    double loadedAfter = 0;
};

TEST_F(TaskSerializerTest, ARemoteDocumentReplacesTheBuiltInOneAndIsKeptForTheRun) {
    remote->remote = {{"tasksyaml", ONE_TASK}};
    const auto document = Load(true);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Tasks.size(), 1U);
    EXPECT_LT(loadedAfter, 1);  // no five-second wait once the values are handed out
    EXPECT_TRUE(Logged("Tasks have been successfully loaded!\n\nLoaded categories: 1\nLoaded triggers: 1\nLoaded tasks: 1"));
    // The second call is complete without a frame stepped and gives the same pointer, so the
    // document was not read again.
    auto again = TaskSerializer::CachedData();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), document);
}

TEST_F(TaskSerializerTest, ABlankOrBrokenRemoteDocumentFallsBackToTheBuiltInOne) {
    // The unclosed list is a YAML error, so the text reaches the parser and is refused with a log
    // line.
    remote->remote = {{"tasksyaml", "categories: [unclosed"}};
    const auto document = Load(true);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Tasks.size(), 98U);
    EXPECT_TRUE(Logged("The remote tasks are refused"));
}

TEST_F(TaskSerializerTest, ARemoteValueOfWhiteSpaceReadsTheBuiltInDocumentWithoutAnError) {
    remote->remote = {{"tasksyaml", "  \n\t "}};
    // White space counts as no value rather than a broken one: the result is the same built-in
    // document, but nothing is logged as refused.
    const auto document = Load(true);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Tasks.size(), 98U);
    EXPECT_FALSE(Logged("refused"));
}

TEST_F(TaskSerializerTest, WithoutRemoteValuesTheBuiltInDocumentLoadsAfterFiveSecondsOfGameTime) {
    const auto document = Load(false);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Tasks.size(), 98U);
    // The tolerance of 0.05 allows for the wait ending on a frame and not at the exact second.
    EXPECT_NEAR(loadedAfter, TaskSerializer::REMOTE_WAIT_SECONDS, 0.05);
}

}  // namespace
}  // namespace Testing
