/*
 * Drives scene loads one frame at a time and checks what changes in which frame. Each test
 * constructs a TestEngine before its first static SceneManager call, registers two scenes whose
 * builders create one object each, requests a load and then steps. A request by itself changes
 * nothing in the object tree; the swap of scenes happens inside a later step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "support/HookRecorder.h"
#include "support/TestEngine.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::SceneManager;
using Log = std::vector<std::string>;

namespace {
// Scene 0 holds one object "loading"; scene 1 one object "game".
void RegisterTwoScenes(int* gameBuilds) {
    // Builders run when a scene is activated, not at registration. The second one captures the
    // counter's address, so the caller's int must stay alive for as long as a step can still
    // activate scene 1.
    SceneManager::RegisterScene(0, "Loading", [] { GameObject::Create("loading"); });
    SceneManager::RegisterScene(1, "Game", [gameBuilds] {
        ++*gameBuilds;
        GameObject::Create("game");
    });
}

// Looks at root objects only, so a name that exists solely on a child gives false. That is enough
// for "loading" and "game", which are created without a parent.
bool Exists(Engine::Runtime& runtime, const std::string& name) {
    for (GameObject* root : runtime.objects().RootObjects()) {
        if (root->name() == name) return true;
    }
    return false;
}
}  // namespace

TEST(SceneManagerTest, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    Testing::TestEngine engine;
    int gameBuilds = 0;
    RegisterTwoScenes(&gameBuilds);
    SceneManager::LoadScene(0);
    engine.Step();

    auto operation = SceneManager::LoadSceneAsync(1);
    // Must come before the stepping below: with activation allowed, the load would finish in the
    // fifth frame instead of waiting.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->AddCompletedListener([&](Engine::AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(&done, operation.get());
    });
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        engine.Step();
        progress.push_back(operation->progress());
    }
    // Each frame adds 0.18, a fifth of 0.9, so the fifth step reaches 0.9 and the last three stay
    // there. Loading therefore takes at least five frames, however small the scene is.
    const std::vector<float> expected{0.18f, 0.36f, 0.54f, 0.72f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_EQ(gameBuilds, 0) << "nothing of the new scene exists before activation";
    EXPECT_TRUE(Exists(engine.runtime(), "loading"));

    // Lifting the hold does nothing until the next step, which then builds the scene, destroys the
    // old one, moves progress from 0.9 to 1 and calls the listener once.
    operation->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_FALSE(Exists(engine.runtime(), "loading"));
    EXPECT_TRUE(Exists(engine.runtime(), "game"));

    bool lateListener = false;
    operation->AddCompletedListener([&](Engine::AsyncOperation&) { lateListener = true; });
    EXPECT_TRUE(lateListener) << "a listener added after completion runs at once";
}

TEST(SceneManagerTest, LoadingDestroysTheOldSceneExceptWhatIsKept) {
    // Declared before the engine because the recorders keep its address and locals are destroyed
    // in reverse order: the log must outlive any hook that runs while the engine is torn down.
    Log log;
    Testing::TestEngine engine;
    int gameBuilds = 0;
    RegisterTwoScenes(&gameBuilds);
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("keptChild", kept->transform());
    keptChild->AddComponent<Testing::HookRecorder>(&log, "kept", false);
    GameObject* keptViaChild = GameObject::Create("keptViaChild");
    GameObject* marked = GameObject::Create("marked", keptViaChild->transform());
    GameObject* lost = GameObject::Create("lost");
    lost->AddComponent<Testing::HookRecorder>(&log, "lost", false);
    Engine::DontDestroyOnLoad(kept);
    Engine::DontDestroyOnLoad(marked);
    // These references turn false once their object is destroyed, which the raw pointers cannot
    // show. After the load, lost must not be dereferenced.
    Ref<GameObject> keptRef(keptChild), viaChildRef(keptViaChild), lostRef(lost);
    // Drops whatever was logged during setup, so the comparison below covers the load alone.
    log.clear();

    SceneManager::LoadScene(1);
    EXPECT_TRUE(lostRef) << "a load waits for the next frame";
    engine.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(viaChildRef) << "marking a child keeps its whole hierarchy";
    EXPECT_FALSE(lostRef);
    // No frame ran before the load, so the kept recorder's Start was still pending. It runs in the
    // same step, after the old scene's objects are gone, and the kept object gets no OnDisable or
    // OnDestroy.
    EXPECT_EQ(log, (Log{"lost.OnDisable", "lost.OnDestroy", "kept.Start"}));
    EXPECT_EQ(keptChild->scene().name, "DontDestroyOnLoad");

    // The mark lasts beyond one load: kept survives again without another DontDestroyOnLoad call,
    // while "game" is destroyed as an ordinary object of scene 1.
    SceneManager::LoadScene(0);
    engine.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(Exists(engine.runtime(), "game"));
}

TEST(SceneManagerTest, TimeSinceLevelLoadRestartsAndSceneLoadedIsRaised) {
    Testing::TestEngine engine;
    int gameBuilds = 0;
    RegisterTwoScenes(&gameBuilds);
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().AddListener([&](const Engine::Scene& scene) { loaded.push_back(scene.name); });
    engine.RunFor(2);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad(), 2.0f, 1e-4f);
    SceneManager::LoadScene(1);
    engine.Step();
    // The step that activates the scene counts as time zero of the level, so the comparison can be
    // exact. The global clock does not restart: 2 s, plus this one frame of 1/60 s, plus 1 s gives
    // the 3 + 1/60 checked below.
    EXPECT_EQ(Engine::Time::timeSinceLevelLoad(), 0.0f);
    engine.RunFor(1);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::time(), 3.0f + 1.0f / 60, 1e-4f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

TEST(SceneManagerTest, LoadsRunOneAfterAnotherAndUnknownScenesAreRefused) {
    Testing::TestEngine engine;
    int gameBuilds = 0;
    RegisterTwoScenes(&gameBuilds);
    // A bad index is refused in the call itself, so the caller gets the exception and no later
    // frame has to deal with it.
    EXPECT_THROW(SceneManager::LoadScene(7), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadSceneAsync(-1), std::invalid_argument);

    auto first = SceneManager::LoadSceneAsync(1);
    SceneManager::LoadScene(0);
    // Five frames finish the first load, since activation is allowed by default and happens in the
    // frame that reaches 0.9. The plain load of scene 0 was requested meanwhile but waits its turn
    // and takes effect in the sixth frame.
    engine.StepFrames(5);
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    const int handle = SceneManager::GetActiveScene().handle;
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_NE(SceneManager::GetActiveScene().handle, handle);
}
