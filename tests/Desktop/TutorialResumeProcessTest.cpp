// A new game killed with SIGKILL at three random tutorial steps resumes each
// time at the step its store holds, and the last run still finishes the
// tutorial. The game runs in a child process (this test program started again
// on the child's test below), played by the tutorial player as the headless
// tutorial tests play it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "App/GameApp.h"
#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/InvariantNumber.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"
#include "support/TutorialPlayer.h"

namespace Testing {
namespace {

using Ondara::Tasks::Tutorial::TutorialManager;

constexpr const char* CHILD_FOLDER = "ONDARA_TUTORIAL_CHILD_FOLDER";
constexpr const char* CHILD_TEST = "--gtest_filter=TutorialResumeProcessTest.ChildPlaysTheTutorialInItsFolder";
constexpr const char* RESUMED = "[TutorialChild] resumed at ";
constexpr const char* STEP = "[TutorialChild] step ";
constexpr const char* FINISHED = "[TutorialChild] finished";
constexpr const char* SAVED = "[SaveManagerScript] Game data saved.";
// The child's game runs this many times faster than real time.
constexpr double PACE = 15;

int CurrentStep() { return TutorialManager::Instance != nullptr ? TutorialManager::Instance->currentTutorialIndex : -1; }

// The child's side: plays the tutorial of the game in its folder to the end,
// reporting where it started and every step it reaches.
TEST(TutorialResumeProcessTest, ChildPlaysTheTutorialInItsFolder) {
    const char* folder = std::getenv(CHILD_FOLDER);
    if (folder == nullptr) GTEST_SKIP() << "started by the kill-and-resume test";
    Ondara::App::GameApp app({true, 0, folder, ""});
    for (int frame = 0; frame < 3600 && TutorialManager::Instance == nullptr; ++frame) app.StepHeadless();
    ASSERT_NE(TutorialManager::Instance, nullptr);
    int reported = CurrentStep();
    std::fprintf(stderr, "%s%d\n", RESUMED, reported);
    // Paced, because the store's periodic copy runs on real time: a kill right
    // after a copy then finds the step the game was on on disk.
    const auto frame = std::chrono::duration<double>(Ondara::App::GameApp::FRAME_SECONDS / PACE);
    auto due = std::chrono::steady_clock::now();
    const auto runFor = [&](double seconds) {
        for (double played = 0; played < seconds; played += Ondara::App::GameApp::FRAME_SECONDS) {
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(due);
            app.StepHeadless();
            if (CurrentStep() != reported) std::fprintf(stderr, "%s%d\n", STEP, reported = CurrentStep());

        }
    };
    const bool finished = TutorialPlayer::PlayUntil(
        [] { return TutorialManager::Instance != nullptr && TutorialManager::Instance->IsTutorialFinished(); }, 3000, runFor);
    app.Shutdown();
    ASSERT_TRUE(finished) << "stuck at step " << CurrentStep();
    std::fprintf(stderr, "%s\n", FINISHED);
}

int StoredStep(const TempDir& data) {
    Engine::SqlitePreferencesStore store(data.path());
    return store.GetInt("TutorialIndex").value_or(0);
}

// Where a restart resumes: the stored step, unless the save reads as a player
// past the tutorial (lifetime earnings above 1000), whom the game lets go.
int ResumeStep(const TempDir& data) {
    Engine::SqlitePreferencesStore store(data.path());
    double earnings = 0;
    Engine::Text::TryParseInvariantDouble(store.GetString("lifetimeearnings").value_or("0"), earnings);
    return earnings > 1000 ? TutorialManager::STEP_COUNT : store.GetInt("TutorialIndex").value_or(0);
}

int ResumedAt(const std::string& errors) {
    const auto at = errors.find(RESUMED);
    return at == std::string::npos ? -1 : std::atoi(errors.c_str() + at + std::string(RESUMED).size());
}

// The last step the child reported reaching, or where it started.
int LastStep(const std::string& errors) {
    const auto at = errors.rfind(STEP);
    return at == std::string::npos ? ResumedAt(errors) : std::atoi(errors.c_str() + at + std::string(STEP).size());
}

GameProcess Child(const TempDir& data) {
    return GameProcess({CHILD_TEST}, false,
                       {std::string(CHILD_FOLDER) + "=" + data.path().string(), std::string(TutorialManager::DISABLE_VARIABLE) + "=0"},
                       "/proc/self/exe");
}

TEST(TutorialResumeProcessTest, KilledAtThreeRandomStepsANewGameResumesAtItsStoredStepAndFinishes) {
    TempDir data;
    Engine::SqlitePreferencesStore(data.path()).SetInt("policy", 1);
    std::mt19937 random(20261228);
    // Steps 1 to 6, before the earnings reach 1000.
    std::vector<int> steps(6);
    std::iota(steps.begin(), steps.end(), 1);
    std::shuffle(steps.begin(), steps.end(), random);
    steps.resize(3);
    std::sort(steps.begin(), steps.end());

    int stored = 0;
    int resumes = 0;
    for (const int killedAt : steps) {
        GameProcess child = Child(data);
        ASSERT_TRUE(child.WaitForError(RESUMED)) << child.errors();
        ASSERT_EQ(ResumedAt(child.errors()), resumes);
        if (stored < killedAt) {
            ASSERT_TRUE(child.WaitForError(STEP + std::to_string(killedAt) + "\n")) << child.errors();
        }
        // Right after the next copy, so the step the game is on is on disk.
        ASSERT_TRUE(child.WaitForError(SAVED, child.errors().size())) << child.errors();
        child.Signal(SIGKILL);
        ASSERT_EQ(child.Wait(), 128 + SIGKILL) << "the tutorial ended before the kill";
        stored = StoredStep(data);
        EXPECT_EQ(stored, LastStep(child.errors())) << "killed at step " << killedAt;
        EXPECT_GE(stored, killedAt);
        resumes = ResumeStep(data);
        if (resumes == TutorialManager::STEP_COUNT) break;
    }
    GameProcess last = Child(data);
    EXPECT_EQ(last.Wait(), 0) << last.errors();
    EXPECT_EQ(ResumedAt(last.errors()), resumes);
    EXPECT_NE(last.errors().find(FINISHED), std::string::npos) << last.errors();
    EXPECT_EQ(StoredStep(data), TutorialManager::STEP_COUNT);
}

}  // namespace
}  // namespace Testing
