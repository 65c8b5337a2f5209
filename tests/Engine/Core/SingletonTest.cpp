/*
 * Checks how singletons claim, keep and give up their static Instance as scenes load, objects are
 * destroyed and engines end. Persistent ones outlive a load and turn duplicates away; scene ones
 * are replaced along with their scene. A view class adds a second Instance that must follow the
 * first. Loads and destructions take effect during a frame, so the tests call Step after asking
 * for them.
 */
#include <gtest/gtest.h>

#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Scene/SceneManager.h"
#include "support/TestEngine.h"

using Engine::GameObject;
using Engine::Ref;

namespace {

// Kept outside the component, so that the numbers can be read after the instance is gone.
struct Counts {
    int awakes = 0;
    int destroys = 0;
};

class KeyStore : public Engine::PersistentSingleton<KeyStore> {
public:
    explicit KeyStore(Counts* counts) : counts(counts) {}
    void Awake() override { counts->awakes++; }
    void OnDestroy() override { counts->destroys++; }

private:
    Counts* counts;
};

class Manager : public Engine::SceneSingleton<Manager> {};

// A lower layer's face of a singleton: it knows the view, not the class.
class ClockView : public Engine::SingletonView<ClockView> {
public:
    virtual int Hour() const = 0;
};

// The two clocks give different hours, 7 and 9, so a test can tell through the view alone which
// one stands behind it.
class SceneClock : public Engine::SceneSingleton<SceneClock, ClockView> {
public:
    int Hour() const override { return 7; }
};

class LastingClock : public Engine::PersistentSingleton<LastingClock, ClockView> {
public:
    int Hour() const override { return 9; }
};

}  // namespace

TEST(SingletonTest, PersistentInstanceSurvivesLoadsAndDuplicatesDestroyThemselves) {
    Counts counts;
    Testing::TestEngine engine;
    // A Ref turns false once its object is destroyed, which lets the test ask about the duplicate
    // without touching it.
    std::vector<Ref<GameObject>> made;
    Engine::SceneManager::RegisterScene(1, "Game", [&] {
        GameObject* object = GameObject::Create("KeyStore");
        object->AddComponent<KeyStore>(&counts);
        made.emplace_back(object);
    });

    Engine::SceneManager::LoadScene(1);
    engine.Step();
    ASSERT_NE(KeyStore::Instance, nullptr);
    KeyStore* first = KeyStore::Instance;
    EXPECT_EQ(first->gameObject()->scene().handle, Engine::Scene::DONT_DESTROY_ON_LOAD_HANDLE);

    Engine::SceneManager::LoadScene(1);
    engine.Step();
    EXPECT_EQ(KeyStore::Instance, first) << "the duplicate never becomes Instance";
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0]);
    EXPECT_FALSE(made[1]) << "the duplicate destroyed its own object";
    EXPECT_EQ(counts.awakes, 1) << "the duplicate does not wake";
    EXPECT_EQ(counts.destroys, 0) << "nor run OnDestroy";

    Engine::Destroy(first->gameObject());
    // The instance is given up once the destruction is carried out, which happens in this frame.
    engine.Step();
    EXPECT_EQ(KeyStore::Instance, nullptr);
    EXPECT_EQ(counts.destroys, 1);
}

TEST(SingletonTest, SceneInstanceFollowsTheLoadedScene) {
    Testing::TestEngine engine;
    Engine::SceneManager::RegisterScene(1, "Game", [] { GameObject::Create("Manager")->AddComponent<Manager>(); });
    Engine::SceneManager::LoadScene(1);
    engine.Step();
    Manager* first = Manager::Instance;
    ASSERT_NE(first, nullptr);
    // A Ref is used because comparing pointers would prove little: the new Manager might be given
    // the address of the old one.
    Ref<Manager> firstRef(first);

    Engine::SceneManager::LoadScene(1);
    engine.Step();
    EXPECT_FALSE(firstRef);
    ASSERT_NE(Manager::Instance, nullptr);
    EXPECT_TRUE(Manager::Instance->IsAlive());
}

TEST(SingletonTest, InstancesAreClearedWhenTheRuntimeEnds) {
    Counts counts;
    {
        Testing::TestEngine engine;
        GameObject::Create("KeyStore")->AddComponent<KeyStore>(&counts);
        GameObject::Create("Manager")->AddComponent<Manager>();
        ASSERT_NE(KeyStore::Instance, nullptr);
    }
    // The instances are static and outlast the engine. If they were not reset, the next engine in
    // this process would find a pointer to a dead object and take its first component for a
    // duplicate.
    EXPECT_EQ(KeyStore::Instance, nullptr);
    EXPECT_EQ(Manager::Instance, nullptr);
    EXPECT_EQ(counts.destroys, 1);
}

TEST(SingletonTest, AViewFollowsTheSingletonThatDerivesFromIt) {
    Testing::TestEngine engine;
    EXPECT_EQ(ClockView::Instance, nullptr);
    GameObject* sceneClock = GameObject::Create("SceneClock");
    sceneClock->AddComponent<SceneClock>();
    ASSERT_EQ(ClockView::Instance, SceneClock::Instance);
    EXPECT_EQ(ClockView::Instance->Hour(), 7);
    Engine::Destroy(sceneClock);
    engine.Step();
    EXPECT_EQ(ClockView::Instance, nullptr);

    GameObject::Create("LastingClock")->AddComponent<LastingClock>();
    // No frame passes between the two, so the duplicate has to be turned away as it is added.
    GameObject::Create("Duplicate")->AddComponent<LastingClock>();
    ASSERT_EQ(ClockView::Instance, LastingClock::Instance) << "a duplicate never takes the view";
    EXPECT_EQ(ClockView::Instance->Hour(), 9);
    Engine::Destroy(LastingClock::Instance->gameObject());
    engine.Step();
    EXPECT_EQ(ClockView::Instance, nullptr);
}
