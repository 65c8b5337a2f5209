/*
 * An environment variable decides whether the economy's figures are published to the test hook.
 * The parsing of its text is checked alone, then its effect on a built scene, where the variable
 * has to be set before the scene is built and run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Economy/EconomyFixture.h"
#include "Economy/Testing/TestManager.h"
#include "Economy/Widgets/SliderPercentageBar.h"

namespace Testing {
namespace {

using Ondara::TestManager;

// Case and surrounding blanks are ignored, but the whole word must match, so "truee" and "1" stay
// off. A null pointer stands for an unset variable.
TEST(TestManagerSwitchTest, OnlyTheTextTrueSwitchesThePublishingOn) {
    const struct {
        const char* value;
        bool on;
    } table[] = {{nullptr, false}, {"", false}, {"  ", false}, {"false", false}, {"yes", false}, {"1", false},
                 {"true", true},   {"TRUE", true}, {" True \n", true}, {"truee", false}};
    for (const auto& row : table) {
        EXPECT_EQ(TestManager::IsTestBuild(row.value), row.on) << (row.value != nullptr ? row.value : "(unset)");
    }
}

// The variable set for one test, and removed again after it.
class TestBuildVariable {
public:
    // The last argument overwrites a value already in the environment. The destructor unsets the
    // variable and does not bring such a value back.
    explicit TestBuildVariable(const char* value) { setenv(TestManager::VARIABLE, value, 1); }
    ~TestBuildVariable() { unsetenv(TestManager::VARIABLE); }
};

class TestManagerTest : public EconomyTest {
protected:
    // The colony and its 40 astronauts are stored before the scene is built, so that the figures
    // have something above 0 to show.
    TestManager* Published() {
        database->Set(LocalData::Colony0, 1);
        database->Set(LocalData::Colony0Pop, 40);
        BuildScene();
        // The bars the HUD would give them.
        wallet->shippingCapacity = Engine::GameObject::Create("ShippingBar")->AddComponent<Ondara::SliderPercentageBar>();
        colonies->colonyTopCapacityBar = Engine::GameObject::Create("ColonyBar")->AddComponent<Ondara::SliderPercentageBar>();
        engine.RunFor(1.7);
        return scene.testHook;
    }
};

TEST_F(TestManagerTest, WithTheVariableTheFiguresFollowTheEconomy) {
    TestBuildVariable variable("true");
    TestManager* test = Published();
    ASSERT_NE(test, nullptr);
    EXPECT_GT(test->farmValue, 0);
    EXPECT_DOUBLE_EQ(test->farmValue, wallet->FarmValue());
    EXPECT_GT(test->totalColonyUtilization, 0);
    EXPECT_EQ(test->totalShippingUtilization, wallet->shippingCapacity->percentage);
    EXPECT_EQ(test->totalColonyUtilization, colonies->colonyTopCapacityBar->percentage);
}

TEST_F(TestManagerTest, WithoutItTheFiguresStayZero) {
    TestBuildVariable variable("false");
    TestManager* test = Published();
    // The hook is there even when publishing is off; just its figures stay at 0.
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->farmValue, 0);
    EXPECT_EQ(test->totalColonyUtilization, 0);
    EXPECT_EQ(test->totalShippingUtilization, 0);
}

}  // namespace
}  // namespace Testing
