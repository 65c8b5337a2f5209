/*
 * Checks the built-in task document, a YAML resource that TaskSerializer turns into categories,
 * triggers and tasks, and the reasons given when a text is refused. Most tests read one shared
 * parsed copy and address tasks by their position in the file, so inserting or moving a task
 * shifts the numbers in several tests at once. They compare order, thresholds, rewards and the
 * links between objects with fixed expectations. The refusal test builds small documents of its
 * own instead.
 */
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/Resources.h"
#include "Tasks/Catalogue/TaskSerializer.h"

namespace Testing {
namespace {

using Ondara::Tasks::TasksYaml;
using Ondara::Tasks::Serialization::TaskSerializer;
using namespace Ondara::Tasks::Enums;

const TasksYaml& DefaultDocument() {
    // The static local is read once and shared by the tests. A missing resource becomes an empty
    // text, so the failure is reported through the parser's own error.
    static const TaskSerializer::ReadResult result = TaskSerializer::Read(Engine::Resources::LoadText(TaskSerializer::ResourcesTasksPath).value_or(""));
    EXPECT_TRUE(result.document) << result.error;
    return *result.document;
}

// The at call throws for a position past the end, so a shortened document fails the test instead
// of reading beyond the list.
std::string TriggerOf(int position) { return std::string(EnumName(DefaultDocument().Tasks.at(static_cast<std::size_t>(position))->Trigger->Name)); }

TEST(TaskDocumentTest, TheDefaultDocumentHoldsTheCategoriesTriggersAndTasksInFileOrder) {
    const TasksYaml& document = DefaultDocument();
    ASSERT_EQ(document.Categories.size(), 4U);
    EXPECT_EQ(document.Categories[0]->Name, "Category_1");
    EXPECT_EQ(document.Categories[3]->Name, "Tutorial");
    ASSERT_EQ(document.Triggers.size(), 29U);
    // The triggers must stand in the order of their enum, each one's numeric value equal to its
    // place in the list.
    for (std::size_t i = 0; i < document.Triggers.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(document.Triggers[i]->Name), i);
    ASSERT_EQ(document.Tasks.size(), 98U);
    // Each pair is the first position of a block and its category. The tutorial takes 0 to 7, and
    // the other three take 30 tasks each: 8 to 37, 38 to 67 and 68 to 97.
    const std::vector<std::pair<int, std::string>> blocks = {{0, "Tutorial"}, {8, "Category_1"}, {38, "Category_2"}, {68, "Category_3"}};
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // A block ends where the next one starts, and the last ends at the task count.
        const int end = block + 1 < blocks.size() ? blocks[block + 1].first : 98;
        for (int i = blocks[block].first; i < end; ++i) EXPECT_EQ(document.Tasks[static_cast<std::size_t>(i)]->Category->Name, blocks[block].second) << i;
    }
}

// Spot checks on chosen positions, among them the first and last task of the blocks. Position 13,
// for example, needs 15 upgrades on tier 3 and pays 12 gems, while position 8 has no threshold at
// all.
TEST(TaskDocumentTest, TutorialAndTellingRowsHaveTheirThresholdsAndRewards) {
    // position, trigger, thresholds, reward amount, reward type
    const std::vector<std::tuple<int, std::string, std::vector<double>, double, TaskRewardType>> rows = {
        {0, "Population", {20}, 5, TaskRewardType::MONEY},
        {1, "ColonyCapacity", {25}, 5, TaskRewardType::MONEY},
        {2, "Population", {40}, 10, TaskRewardType::MONEY},
        {3, "VehicleCount", {2}, 5, TaskRewardType::MONEY},
        {4, "ResearchNum", {10}, 5, TaskRewardType::MONEY},
        {5, "Population", {80}, 15, TaskRewardType::MONEY},
        {6, "TotalMultiplier", {2}, 25, TaskRewardType::MONEY},
        {7, "MeteorShot", {1}, 10, TaskRewardType::MONEY},
        {8, "NewPlanet", {}, 200000, TaskRewardType::MONEY},
        {13, "UpgradeCountOnTier", {15, 3}, 12, TaskRewardType::GEM},
        {14, "RocketLaunchCount", {100}, 2000000000, TaskRewardType::MONEY},
        {22, "MiningOnPlanet", {1000000, 4}, 80, TaskRewardType::GEM},
        {36, "MiningOnPlanet", {5e20, 14}, 250000, TaskRewardType::SCIENCE_POINT},
        {37, "ResearchNum", {1250}, 750, TaskRewardType::GEM},
        {38, "MoneyPerSec", {500}, 65000, TaskRewardType::MONEY},
        {50, "LifetimeEarning", {2.5e22}, 72, TaskRewardType::GEM},
        {67, "Population", {200000000}, 10000000, TaskRewardType::SCIENCE_POINT},
        {68, "GemFromAstros", {1}, 1500, TaskRewardType::MONEY},
        {69, "ActivateTurretCount", {1}, 1, TaskRewardType::GEM},
        {89, "MeteorGemEarning", {1000}, 200000, TaskRewardType::SCIENCE_POINT},
        {97, "SciencePointNum", {5000000}, 1000000, TaskRewardType::SCIENCE_POINT},
    };
    for (const auto& [position, trigger, thresholds, amount, type] : rows) {
        const auto& task = *DefaultDocument().Tasks.at(static_cast<std::size_t>(position));
        EXPECT_EQ(TriggerOf(position), trigger) << position;
        // Stops the test when the counts differ, because the loop below indexes the task's
        // variables by the expected size.
        ASSERT_EQ(task.Variables.size(), thresholds.size()) << position;
        for (std::size_t i = 0; i < thresholds.size(); ++i) EXPECT_DOUBLE_EQ(task.Variables[i].Value, thresholds[i]) << position;
        EXPECT_DOUBLE_EQ(task.Reward.RewardAmount, amount) << position;
        EXPECT_EQ(task.Reward.RewardType, type) << position;
    }
}

TEST(TaskDocumentTest, EachCategoryPaysItsMixOfRewardsWithinItsRanges) {
    // The start values lie outside what rewards can reach, so the first reward seen replaces both:
    // 1e300 gives way to any smaller amount, and 0 to any positive one.
    struct Mix {
        int count = 0;
        double least = 1e300;
        double most = 0;
    };
    std::map<std::pair<std::string, TaskRewardType>, Mix> mixes;
    for (const auto& task : DefaultDocument().Tasks) {
        // The lookup creates an empty Mix the first time a pair of category and reward type turns
        // up.
        Mix& mix = mixes[{task->Category->Name, task->Reward.RewardType}];
        ++mix.count;
        mix.least = std::min(mix.least, task->Reward.RewardAmount);
        mix.most = std::max(mix.most, task->Reward.RewardAmount);
    }
    // Each row gives the count, the smallest and the largest reward. The counts of a category add
    // up to its 30 tasks, as in 6 + 11 + 13 for Category_1, so a changed reward type shows up in
    // two rows. The tutorial is not listed.
    const std::vector<std::tuple<std::string, TaskRewardType, int, double, double>> expected = {
        {"Category_1", TaskRewardType::MONEY, 6, 1500, 150000000000}, {"Category_1", TaskRewardType::GEM, 11, 12, 750},
        {"Category_1", TaskRewardType::SCIENCE_POINT, 13, 5, 250000}, {"Category_2", TaskRewardType::MONEY, 3, 1500, 20000000},
        {"Category_2", TaskRewardType::GEM, 13, 3, 500}, {"Category_2", TaskRewardType::SCIENCE_POINT, 14, 9, 10000000},
        {"Category_3", TaskRewardType::MONEY, 5, 1500, 2500000}, {"Category_3", TaskRewardType::GEM, 18, 1, 120},
        {"Category_3", TaskRewardType::SCIENCE_POINT, 7, 10, 1000000},
    };
    for (const auto& [category, type, count, least, most] : expected) {
        // A pair that no task has gives a fresh Mix with count 0, which fails the count check.
        const Mix& mix = mixes[{category, type}];
        EXPECT_EQ(mix.count, count) << category;
        EXPECT_DOUBLE_EQ(mix.least, least) << category;
        EXPECT_DOUBLE_EQ(mix.most, most) << category;
    }
}

TEST(TaskDocumentTest, ThresholdsOfOneTriggerRiseWithinACategoryButForTheMeteorException) {
    // Holds the latest threshold seen for each category and trigger, so a task is compared with
    // the one before it of the same sort.
    std::map<std::pair<std::string, std::string>, double> last;
    // Starts at 8 to pass over the tutorial tasks.
    for (std::size_t i = 8; i < 98; ++i) {
        const auto& task = *DefaultDocument().Tasks[i];
        // A task without variables, such as NewPlanet at position 8, has nothing to compare.
        if (task.Variables.empty()) continue;
        // The second variable tells where (tier, planet); only one threshold rises.
        const std::string where = task.Variables.size() > 1 ? std::to_string(task.Variables[1].Value) : "";
        // For position 22 the key is Category_1 with "MiningOnPlanet4.000000", so mining on planet
        // 4 is not compared with mining on planet 14.
        const auto key = std::make_pair(task.Category->Name, TriggerOf(static_cast<int>(i)) + where);
        const double value = task.Variables[0].Value;
        if (auto found = last.find(key); found != last.end()) {
            if (i == 91) EXPECT_LT(value, found->second);  // MeteorShot 250 after 500
            else EXPECT_GT(value, found->second) << i;
        }
        // Stored after the exception as well, so a later meteor task in that category would be
        // measured against 250, not 500.
        last[key] = value;
    }
}

TEST(TaskDocumentTest, TasksShareTheListedCategoriesTriggersAndVariableTypes) {
    const TasksYaml& document = DefaultDocument();
    for (const auto& task : document.Tasks) {
        // Compares pointers, not names: a task has to refer to the very object in the list, and an
        // equal copy would fail.
        EXPECT_NE(std::find(document.Categories.begin(), document.Categories.end(), task->Category), document.Categories.end());
        // The trigger is followed on the next line, so a wrong one ends the test here.
        ASSERT_NE(std::find(document.Triggers.begin(), document.Triggers.end(), task->Trigger), document.Triggers.end());
        ASSERT_EQ(task->Variables.size(), task->Trigger->VariableTypes.size());
        // Variable types are matched by identity and in order, so the first variable belongs to
        // the trigger's first type.
        for (std::size_t i = 0; i < task->Variables.size(); ++i) EXPECT_EQ(task->Variables[i].Type, task->Trigger->VariableTypes[i]);
    }
}

TEST(TaskDocumentTest, ABrokenDocumentIsRefusedWithItsReason) {
    // The head ends before the task list and defines the anchors c1, t and v, which the tails
    // appended to it refer to.
    const std::string head =
        "categories:\n- &c1\n  name: Category_1\ntriggers:\n- &t\n  name: MeteorShot\n  variableTypes:\n"
        "  - &v\n    name: MeteorShot\n    textToReplace: xxx\n";
    const std::string good = head + "tasks:\n- category: *c1\n  trigger: *t\n  variables:\n  - type: *v\n    value: 5\n"
                                    "  reward:\n    rewardAmount: 2\n    rewardType: GEM\n";
    // The sound document has to be accepted first. Otherwise the cases below, which share its
    // head, could be refused for a fault in the head and prove nothing.
    ASSERT_TRUE(TaskSerializer::Read(good).document) << TaskSerializer::Read(good).error;
    // Each case has one fault and a part of the message it should cause. The first has an empty
    // reason, which is found in any text, so there just the refusal counts. The fourth spells out
    // a category of the listed name instead of using its anchor and is still refused, since the
    // link must be to the listed object.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not: [yaml", ""},
        {head, "\"tasks\" is missing"},
        {good + "extra: 1\n", "unknown key \"extra\""},
        {head + "tasks:\n- category:\n    name: Category_1\n  trigger: *t\n", "category is not one of the listed ones"},
        {head + "tasks:\n- category: *c1\n  trigger: *t\n  colour: red\n", "unknown key \"colour\""},
        {head + "tasks:\n- category: *c1\n  trigger: *t\n  reward:\n    rewardAmount: 2\n    rewardType: COINS\n", "unknown value \"COINS\""},
        {head + "tasks:\n- category: *c1\n  trigger: *t\n  reward:\n    rewardAmount: lots\n    rewardType: GEM\n", "\"rewardAmount\" is not a number"},
        {head + "tasks:\n- category: *c1\n  trigger: *t\n  reward:\n    rewardAmount: -5\n    rewardType: GEM\n", "negative"},
        {head + "tasks:\n- category: *c1\n  reward:\n    rewardAmount: 1\n    rewardType: GEM\n", "no trigger"},
    };
    for (const auto& [text, reason] : cases) {
        const auto result = TaskSerializer::Read(text);
        EXPECT_FALSE(result.document) << text;
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    }
}

// Both values are beyond the range of a 64-bit integer, about 1.8e19 at most, so a reader that
// went through integers would fail here.
TEST(TaskDocumentTest, LargeThresholdsReadAsDoubles) {
    EXPECT_DOUBLE_EQ(DefaultDocument().Tasks[36]->Variables[0].Value, 5e20);
    EXPECT_DOUBLE_EQ(DefaultDocument().Tasks[50]->Variables[0].Value, 2.5e22);
}

}  // namespace
}  // namespace Testing
