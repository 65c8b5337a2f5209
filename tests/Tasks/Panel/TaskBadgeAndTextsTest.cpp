/*
 * Checks three small rules behind the task display that need no scene or engine: when the badge
 * pulses, how a trigger name becomes a text key, and what is shown for a progress that is not a
 * number. The badge counter remembers the last count it was given, so its cases are sequences,
 * while the text functions are given one value at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Tasks/Panel/TaskBarController.h"
#include "Tasks/Panel/TaskTexts.h"

namespace Testing {
namespace {

using Ondara::Tasks::UI::CollectableBadgeCount;
namespace TaskTexts = Ondara::Tasks::UI::TaskTexts;
using Ondara::Tasks::Enums::TaskTriggerType;

// The badge pulses once per change of the number ready to collect, and a
// badge that went away pulses again when it comes back.
TEST(CollectableBadgeCountTest, PulsesOncePerChange) {
    struct Case {
        std::vector<int> counts;
        std::vector<bool> pulses;
    };
    // The counter starts as if at 0, so a first 0 is no change. In the last row 2 pulses, both
    // zeros stay still, and the returning 2 and then the 3 pulse.
    const std::vector<Case> cases = {
        {{0, 0}, {false, false}},
        {{3, 3, 3}, {true, false, false}},
        {{3, 2, 2, 1}, {true, true, false, true}},
        {{1, 0, 1}, {true, false, true}},
        {{2, 0, 0, 2, 3}, {true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        // A new counter for each case, or the last count of one row would decide the first pulse
        // of the next.
        CollectableBadgeCount badge;
        std::vector<bool> pulses;
        for (int count : c.counts) pulses.push_back(badge.Update(count));
        EXPECT_EQ(pulses, c.pulses) << "counts starting " << c.counts.front() << " of " << c.counts.size();
    }
}

TEST(TaskTextsTest, TheDescriptionKeyIsTheTriggerNameWithItsFirstLetterLowered) {
    const std::vector<std::pair<TaskTriggerType, std::string>> cases = {
        {TaskTriggerType::Population, "ach_population"},
        {TaskTriggerType::ColonyCapacity, "ach_colonyCapacity"},
        {TaskTriggerType::UpgradeTierCompletion, "ach_upgradeTierCompletion"},
        {TaskTriggerType::MiningOnPlanet, "ach_miningOnPlanet"},
        {TaskTriggerType::MeteorGemEarning, "ach_meteorGemEarning"},
    };
    for (const auto& [trigger, key] : cases) {
        Ondara::Tasks::Model::Task task;
        task.Trigger = std::make_shared<Ondara::Tasks::Model::TaskTrigger>();
        task.Trigger->Name = trigger;
        EXPECT_EQ(TaskTexts::DescriptionKey(task), key);
    }
}

TEST(TaskTextsTest, AValueThatIsNotANumberShowsAsNothingDone) {
    // The not-a-number progress becomes 0 while the necessary amount beside it stays as it is.
    const auto shown = TaskTexts::Shown({std::nanf(""), 20000});
    EXPECT_EQ(shown.first, 0);
    EXPECT_EQ(shown.second, 20000);
}

}  // namespace
}  // namespace Testing
