/*
 * Drives the cheat tools through a built HUD: three quick taps on a hidden button open a code
 * prompt, the right code shows the tool panel and the log console, and one more tap takes them
 * away. Build creates the HUD, the tools and the manager in that order, with the backend's answer
 * stubbed, and it must run before a test uses the pointers to the manager and the hidden button,
 * which are null until then. The tools are then pressed by calling their methods, and the results
 * are read back from the game's singletons, the global time scale, the save database and a
 * counting preferences store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/InputField.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Interface/Cheats/CheatButton.h"
#include "Interface/Cheats/CheatButtons.h"
#include "Interface/Cheats/CheatButtonsSingleton.h"
#include "Interface/Cheats/CheatManager.h"
#include "Interface/Cheats/CheatsSceneBuild.h"
#include "Interface/Cheats/LogConsole.h"
#include "Interface/Hud/HudFixture.h"

namespace Testing {
namespace {

using Ondara::CheatButton;
using Ondara::CheatButtons;
using Ondara::CheatManager;

// The preferences of the device, counting what is written to them.
class CountingPreferences : public Engine::MemoryPreferencesStore {
public:
    // The base store does the write first, as the argument of Count, so the stored data behaves as
    // usual and only the number of calls is added.
    bool SetInt(const std::string& key, int value) override { return Count(MemoryPreferencesStore::SetInt(key, value)); }
    bool SetFloat(const std::string& key, float value) override { return Count(MemoryPreferencesStore::SetFloat(key, value)); }
    bool SetString(const std::string& key, const std::string& value) override {
        return Count(MemoryPreferencesStore::SetString(key, value));
    }
    // Raised by the three setters above, also for a write that the base store turns down. Tests
    // compare two readings of it, so what start-up wrote does not matter.
    int writes = 0;

private:
    bool Count(bool taken) {
        ++writes;
        return taken;
    }
};

// The flag is taken by value, so it is copied into the coroutine's own frame and stays valid
// however late the task is resumed.
Engine::Task<bool> Answer(bool allowed) { co_return allowed; }

// The HUD with the cheat tools of a development build, and the cheat mode
// told by the backend whether this account may use it.
class CheatModeTest : public HudSceneTest {
protected:
    void SetUp() override {
        auto store = std::make_unique<CountingPreferences>();
        // The raw pointer is taken before the move, because ownership passes to the engine on the
        // next line. It may be used only while the engine keeps this store.
        preferences = store.get();
        engine.SetPreferences(std::move(store));
        // Runs after the store is swapped in, so the base set-up already works against the
        // counting store.
        HudSceneTest::SetUp();
    }

    void Build(bool allowed) {
        BuildScene();
        hud = Ondara::AddInterfaceToGameScene(panels);
        // Needs the canvas that the line above returns, so the HUD has to be built first.
        Ondara::AddCheatsToGameScene(hud.hudCanvas);
        mode = Engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>();
        // Both callbacks are set before the engine runs on, so the manager gets the stubbed answer
        // during the time that passes below. The 11 steps are also the tutorial index expected
        // after skipping the tutorial.
        mode->checkCheats = [allowed] { return Answer(allowed); };
        mode->tutorialStepCount = [] { return 11; };
        engine.RunFor(1.1);
        // Found by its path under the HUD canvas. Renaming or moving the button in the HUD build
        // makes this lookup fail, and with it the tests that call Build.
        hidden = hud.hudCanvas->transform()->Find("TopHud/CheatButton")->gameObject()->GetComponent<CheatButton>();
    }

    Engine::GameObject* Prompt() const { return hidden->cheatPasswordPanel.Get(); }
    // All four conditions must hold for the tools to count as shown. A negative check therefore
    // passes as soon as one of them fails, and does not prove that each was reset.
    bool ToolsShown() const {
        const Engine::CanvasGroup* group = Ondara::CheatButtonsSingleton::Instance->canvasGroup.Get();
        return group->gameObject()->activeSelf() && group->alpha == 1 && group->blocksRaycasts &&
               group->transform()->localScale().x == 1;
    }
    bool ConsoleShown() const { return Ondara::LogConsole::Instance->canvas->activeSelf(); }

    // Taps three times with no engine time in between, fills the prompt's input field and submits
    // it. The cheats must be locked when this is called, because while they are unlocked the first
    // tap locks them instead of counting towards the prompt.
    void Unlock(const std::string& code) {
        hidden->OnTap();
        hidden->OnTap();
        hidden->OnTap();
        Prompt()->GetComponentInChildren<Engine::InputField>(true)->SetText(code);
        hidden->OpenCheatPanel();
    }

    // The name must be that of a direct child of CheatPanel which carries a CheatButtons
    // component. The result is dereferenced unchecked, so a wrong name crashes the test instead of
    // failing an expectation.
    CheatButtons& Button(const std::string& name) {
        Engine::Transform* tools = Ondara::CheatButtonsSingleton::Instance->canvasGroup->transform();
        return *tools->Find("CheatPanel/" + name)->gameObject()->GetComponent<CheatButtons>();
    }

    CountingPreferences* preferences = nullptr;
    CheatManager* mode = nullptr;
    CheatButton* hidden = nullptr;
};

// Taps at these seconds from the first; whether the prompt opens.
struct TapCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of letters, digits and underscores.
    const char* name;
    bool allowed;
    // Must ascend, since the test runs the engine for the difference between neighbours: {0, 0.1,
    // 0.4} becomes waits of 0, 0.1 and 0.3 seconds.
    std::vector<double> at;
    bool prompt;
};

class CheatTapTest : public CheatModeTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CheatTapTest, ThreeQuickTapsOfAnAllowedAccountOpenThePrompt) {
    const TapCase& c = GetParam();
    Build(c.allowed);
    // CheatsEnabled mirrors the backend's permission. CheatsManuallyEnabled, checked in the next
    // test, is the separate flag that the code switches.
    EXPECT_EQ(mode->CheatsEnabled, c.allowed);
    double now = 0;
    for (const double at : c.at) {
        engine.RunFor(at - now);
        now = at;
        hidden->OnTap();
    }
    EXPECT_EQ(Prompt()->activeSelf(), c.prompt);
}

// The first two cases differ in the last tap alone: 0.3 seconds after the second it opens the
// prompt, 0.6 seconds after it does not. The third case taps four times in quick succession, so
// the missing permission is what keeps the prompt shut.
INSTANTIATE_TEST_SUITE_P(Taps, CheatTapTest,
                         ::testing::Values(TapCase{"ThreeWithinTheWindow", true, {0, 0.1, 0.4}, true},
                                           TapCase{"TwoThenAPauseThenOne", true, {0, 0.1, 0.7}, false},
                                           TapCase{"NotOnTheAllowList", false, {0, 0.1, 0.2, 0.3}, false}),
                         [](const ::testing::TestParamInfo<TapCase>& tested) { return std::string(tested.param.name); });

TEST_F(CheatModeTest, TheCodeUnlocksToolsAndConsoleAndOneTapLocksThem) {
    Build(true);
    EXPECT_FALSE(ToolsShown());
    EXPECT_FALSE(ConsoleShown());

    // Picks a code that is certain to be wrong: 999, or 998 should 999 be the real one.
    Unlock("999" == CheatButton::AccessCode() ? "998" : "999");
    EXPECT_FALSE(Prompt()->activeSelf()) << "a wrong code closes the prompt";
    EXPECT_FALSE(mode->CheatsManuallyEnabled);
    EXPECT_FALSE(ToolsShown());

    // The 0.6 second gap that breaks a series in the tap cases keeps the earlier three taps from
    // running into the next three.
    engine.RunFor(0.6);
    Unlock(CheatButton::AccessCode());
    EXPECT_FALSE(Prompt()->activeSelf());
    EXPECT_TRUE(mode->CheatsManuallyEnabled);
    EXPECT_TRUE(ToolsShown());
    EXPECT_TRUE(ConsoleShown());

    hidden->OnTap();
    EXPECT_FALSE(mode->CheatsManuallyEnabled);
    EXPECT_FALSE(ToolsShown());
    EXPECT_FALSE(ConsoleShown());
    EXPECT_FALSE(Prompt()->activeSelf()) << "the locking tap is not counted";
}

// A held amount button, frame after frame.
struct HeldCase {
    const char* button;
    // A function and not a value, because the amount is read afresh after each frame.
    std::function<double()> amount;
    std::function<void()> arrange;
    // Running totals, not increments: 1, 3, 7 means that the button added 1, then 2, then 4,
    // doubling its step from frame to frame.
    std::vector<double> frames;
};

TEST_F(CheatModeTest, AHeldAmountRisesOncePerFrame) {
    Build(true);
    const std::vector<HeldCase> cases = {
        {"MoneyButton", [] { return Ondara::AnimalCreator::Instance->moneyNum; }, [] { Ondara::AnimalCreator::Instance->SetMoney(0); },
         {1, 3, 7}},
        {"GemButton", [] { return Ondara::AnimalCreator::Instance->diamondNum; }, [] { Ondara::AnimalCreator::Instance->SetGem(0); },
         {1, 3, 7}},
        {"SciencePointButton", [] { return Ondara::PrestigeManager::Instance->prestigeGathered; },
         [] { Ondara::PrestigeManager::Instance->prestigeGathered = 0; }, {1, 3, 7}},
        {"AstronautButton", [] { return Ondara::GameColoniesManager::Instance->GetColony(0).colonyPopulation; },
         [] {
             // Ten people with room for fifteen: the first frame fills the colony to 15, and the
             // second must leave it there, so the growing step is capped by the capacity.
             auto& colony = Ondara::GameColoniesManager::Instance->GetColony(0);
             colony.colonyPopulation = 10;
             colony.colonySpec->colonyCapacity = 15;
         },
         {15, 15}},
    };
    Unlock(CheatButton::AccessCode());
    Button("MoneyButton").OpenCheatPanel();  // its buttons act while it is shown
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Stops the regular income, which would otherwise add to the money while the frames pass
        // and spoil the exact totals.
        Ondara::AnimalCreator::Instance->moneyPerSec = 0;
        c.arrange();
        CheatButtons& button = Button(c.button);
        button.OnButtonDown();
        std::vector<double> seen;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            engine.Step();
            seen.push_back(c.amount());
        }
        button.OnButtonUp();
        // One more frame after the release, in which a button still counting as held would raise
        // the amount again.
        engine.Step();
        EXPECT_EQ(seen, c.frames);
        EXPECT_EQ(c.amount(), c.frames.back()) << "released, it stops";
    }
}

TEST_F(CheatModeTest, TheGameSpeedStepsThroughItsScalesAndLeavesOthersAlone) {
    Build(true);
    struct Case {
        float before;
        float after;
        const char* label;
    };
    CheatButtons& speed = Button("ToggleTimeScaleButton");
    for (const Case& c : {Case{1, 2, "Change Game Speed: 2"}, Case{2, 4, "Change Game Speed: 4"}, Case{4, 8, "Change Game Speed: 8"},
                          Case{8, 1, "Change Game Speed: 1"}, Case{3, 3, "Change Game Speed: 3"}}) {
        // The starting scale is set directly for each case, so no case depends on the one before.
        // The last case starts from 3, which is not in the 1, 2, 4, 8 cycle, and must come out
        // unchanged, though the label is still written.
        Engine::Time::SetTimeScale(c.before);
        speed.ToggleTimeScale();
        EXPECT_EQ(Engine::Time::timeScale(), c.after) << c.before;
        EXPECT_EQ(speed.gameObject()->GetComponentInChildren<Engine::UIText>(true)->text, c.label);
    }
    // The time scale is global, so it is put back to normal before other tests run in the same
    // process.
    Engine::Time::SetTimeScale(1);
}

TEST_F(CheatModeTest, TheResearchCheatFlipsAndItsLabelSaysWhatTheNextTapDoes) {
    Build(true);
    CheatButtons& research = Button("ResearchCheatButton");
    research.ResearchCheat();
    EXPECT_TRUE(Ondara::AnimalCreator::Instance->researchCheat);
    EXPECT_EQ(research.gameObject()->GetComponentInChildren<Engine::UIText>(true)->text, "Research Cheat: OFF");
    research.ResearchCheat();
    EXPECT_FALSE(Ondara::AnimalCreator::Instance->researchCheat);
    EXPECT_EQ(research.gameObject()->GetComponentInChildren<Engine::UIText>(true)->text, "Research Cheat: ON");
}

TEST_F(CheatModeTest, SkippingFromTheLastPlanetDoesNothing) {
    Build(true);
    // Kept to compare by address at the end. The check relies on a planet change replacing the
    // manager with a new instance.
    auto* story = Ondara::StoryManager::Instance;
    // Planet indices start at 0, so size minus one is the last planet and there is none to skip
    // to.
    story->mapIndex = static_cast<int>(Ondara::Planets::PlanetDataController::Instance->planets.size()) - 1;
    CheatButtons::SkipPlanet();
    // Leaves time for a change that would start with a delay, so the checks below do not pass
    // merely by looking too early.
    engine.RunFor(1);
    EXPECT_EQ(Ondara::StoryManager::Instance, story) << "no planet change";
    EXPECT_FALSE(database->DisableSaving);
}

// The wipe and the skip write nothing until the loading scene is back: the
// restarted game finds exactly what they left.
TEST_F(CheatModeTest, DeleteSaveAndSkipTutorialWriteNothingUntilTheRestart) {
    int writesWhenBack = -1;
    (void)Engine::Application::deviceUniqueIdentifier();
    // An empty scene is enough here: the restart only needs a registered loading scene to land in.
    Engine::SceneManager::RegisterScene(Ondara::SceneHelper::LOADING_SCENE, "Loading", [] {});
    Build(true);
    // A value that differs from both expected results, 11 and 0, so each press has to change it.
    database->Set(LocalData::TutorialIndex, 3);
    struct Case {
        const char* name;
        std::function<void()> press;
        int tutorialIndex;
    };
    // The order matters: the check after the loop that the save is gone holds because DeleteSave
    // comes last.
    for (const Case& c : {Case{"SkipTutorial", [] { CheatButtons::SkipTutorial(); }, 11},
                          Case{"DeleteSave", [] { CheatButtons::DeleteSave(); }, 0}}) {
        SCOPED_TRACE(c.name);
        c.press();
        // Read after the press, so the count covers what is written from here until saving is
        // switched on again.
        const int writesAtPress = preferences->writes;
        EXPECT_TRUE(database->DisableSaving);
        engine.runtime().SendApplicationPause(true);  // the save cycle runs, and must write nothing
        engine.runtime().SendApplicationPause(false);
        // Saving being enabled again is the sign that the restart is through. The assertion ends
        // the test if that takes more than five seconds, since the values read below would mean
        // nothing.
        ASSERT_TRUE(engine.RunUntil([this] { return !database->DisableSaving; }, 5));
        writesWhenBack = preferences->writes - writesAtPress;
        EXPECT_EQ(writesWhenBack, 0);
        EXPECT_EQ(database->GetInt(LocalData::TutorialIndex), c.tutorialIndex);
    }
    EXPECT_FALSE(database->HasData(LocalData::Policy)) << "the whole save went";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Engine::Application::persistentDataPath()) / "device_id"))
        << "the device keeps its id, so it signs in to the same account";
}

}  // namespace
}  // namespace Testing
