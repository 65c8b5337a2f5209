/*
 * Checks when component hooks run, when destroyed objects disappear, how component lookups answer
 * and what Instantiate copies. The tests build small hierarchies in a TestEngine, step frames, and
 * compare a log of hook names or the state of a few helper behaviours. Destroy takes effect at the
 * end of a frame, so most checks on it come in pairs, before and after a step. Raw pointers are
 * used while an object is known to live, and a Ref where its end is being tested.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "support/HookRecorder.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using Engine::Behaviour;
using Engine::GameObject;
using Engine::Ref;
using Testing::HookRecorder;
using Log = std::vector<std::string>;

namespace {

// Reads, in its Update, whether another behaviour has started.
class StartWatcher : public Behaviour {
public:
    // Both pointers lead to variables of the test, which must outlive the component.
    explicit StartWatcher(bool* otherStarted, bool* seenAtFirstUpdate) : otherStarted(otherStarted), seen(seenAtFirstUpdate) {}
    void Update() override {
        // Only the first Update records the flag; a later one would overwrite it and hide a Start
        // that came too late.
        if (!updated) *seen = *otherStarted;
        updated = true;
    }

private:
    bool* otherStarted;
    bool* seen;
    bool updated = false;
};

class StartFlag : public Behaviour {
public:
    explicit StartFlag(bool* started) : started(started) {}
    void Start() override { *started = true; }

private:
    bool* started;
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("broken update"); }
};

class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Holds a reference into its own hierarchy, which a copy must point at its own child.
class Holder : public Behaviour {
public:
    Ref<Counter> child;
    Ref<GameObject> outside;
    int value = 0;
    bool remapped = false;

protected:
    // Map gives the copy's counterpart for something inside the cloned hierarchy and leaves an
    // outside reference as it is. Without this step the copy's child would still be the
    // original's.
    void OnCloned(const Engine::CloneMap& map) override {
        child = map.Map(child);
        outside = map.Map(outside);
        remapped = true;
    }
};

}  // namespace

TEST(LifecycleTest, HooksRunInUnityOrderAndOnlyWhileActive) {
    // Declared before the engine so that it outlives it: the recorders hold its address.
    Log log;
    Testing::TestEngine engine;
    GameObject* object = GameObject::Create("a");
    object->AddComponent<HookRecorder>(&log);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"})) << "Awake and OnEnable run inside AddComponent";

    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"Start", "Update", "LateUpdate"}));

    log.clear();
    object->SetActive(false);
    engine.StepFrames(3);
    EXPECT_EQ(log, (Log{"OnDisable"})) << "an inactive object gets no Update";

    log.clear();
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(log, (Log{"OnEnable", "Update", "LateUpdate"})) << "Awake and Start run once only";

    log.clear();
    Engine::Destroy(object);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    engine.Step();
    EXPECT_EQ(log, (Log{"OnDisable", "OnDestroy"})) << "no more updates once destruction is asked for";
}

TEST(LifecycleTest, AwakeWaitsForFirstActivationAndDisabledComponentsStillWake) {
    Log log;
    Testing::TestEngine engine;
    GameObject* parent = GameObject::Create("parent");
    // Deactivated before the child exists, so the child is active in itself but not in the
    // hierarchy, and its Awake has to wait.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    // With false the recorder leaves Update and LateUpdate out of the log, which keeps the
    // expected lists short.
    child->AddComponent<HookRecorder>(&log, "child", false);
    auto* disabled = GameObject::Create("other")->AddComponent<HookRecorder>(&log, "disabled", false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The component was enabled when it was added, so its OnEnable is logged too. It is taken out
    // here to compare the Awake calls alone.
    log.erase(std::remove(log.begin(), log.end(), "disabled.OnEnable"), log.end());
    EXPECT_EQ(log, (Log{"disabled.Awake"}));

    log.clear();
    disabled->SetEnabled(false);
    parent->SetActive(true);
    // No frame has been stepped: disabling and activating call their hooks at once.
    EXPECT_EQ(log, (Log{"disabled.OnDisable", "child.Awake", "child.OnEnable"}));

    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"child.Start"})) << "a disabled behaviour does not start";
    // The Start it missed is still owed and runs in the next frame, after OnEnable. The child's
    // Start does not run again.
    disabled->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(log, (Log{"child.Start", "disabled.OnEnable", "disabled.Start"}));
}

TEST(LifecycleTest, EveryStartOfAFrameRunsBeforeAnyUpdate) {
    Testing::TestEngine engine;
    bool laterStarted = false;
    bool seenAtFirstUpdate = false;
    // The watcher is created first, so it also updates first. If each object started just before
    // its own Update, it would read false here.
    GameObject::Create("first")->AddComponent<StartWatcher>(&laterStarted, &seenAtFirstUpdate);
    GameObject::Create("second")->AddComponent<StartFlag>(&laterStarted);
    engine.Step();
    EXPECT_TRUE(seenAtFirstUpdate);
}

TEST(LifecycleTest, UpdatesFollowCreationOrderAndSurviveAFaultyComponent) {
    Log log;
    Testing::TestEngine engine;
    Testing::LogCapture capture;
    GameObject::Create("a")->AddComponent<HookRecorder>(&log, "a");
    // Placed between the two recorders, so that b's hooks show whether the frame went on after the
    // exception.
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("b")->AddComponent<HookRecorder>(&log, "b");
    log.clear();
    engine.Step();
    // The log is grouped by hook, not by object: one hook runs on every object before the next
    // hook begins.
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::ERROR, "broken update"));
}

TEST(LifecycleTest, RefReadsNullOnceItsObjectIsDestroyed) {
    Testing::TestEngine engine;
    GameObject* object = GameObject::Create("a");
    auto* counter = object->AddComponent<Counter>();
    GameObject* child = GameObject::Create("child", object->transform());
    Ref<GameObject> objectRef(object);
    Ref<Counter> counterRef(counter);
    Ref<Engine::Transform> childTransform(child->transform());
    // A Ref to a base class made from a derived one follows the same component and goes null with
    // it.
    Ref<Behaviour> asBase = counterRef;

    Engine::Destroy(objectRef);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    engine.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(counterRef);
    EXPECT_FALSE(childTransform) << "children go with their parent";
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(counterRef == nullptr);
    // Using a dead Ref throws instead of reaching into freed memory.
    EXPECT_THROW(counterRef->updates++, std::logic_error);
    EXPECT_EQ(engine.runtime().objects().objectCount(), 0u);
}

TEST(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    Testing::TestEngine engine;
    GameObject* object = GameObject::Create("a");
    auto* counter = object->AddComponent<Counter>();
    bool started = false;
    object->AddComponent<StartFlag>(&started);
    Ref<Counter> ref(counter);
    Engine::Destroy(counter);
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    // The StartFlag is what remains, and its Start still ran in the frame that removed its
    // neighbour.
    EXPECT_EQ(object->GetAllComponents().size(), 1u);
    EXPECT_TRUE(started);
}

// A second base after Behaviour, so the component's address and the interface's differ.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};

class NamedCounter : public Behaviour, public Named {
public:
    explicit NamedCounter(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }

private:
    std::string name;
};

// Lookups are kept per type: every answer must still follow adds and destroys.
TEST(LifecycleTest, ComponentLookupsFollowAddsAndDestroys) {
    Testing::TestEngine engine;
    GameObject* object = GameObject::Create("a");
    // These lookups come before any add so that an empty answer has been given once; the adds
    // below must replace it.
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(object->GetComponent<Named>(), nullptr);

    auto* first = object->AddComponent<NamedCounter>("first");
    auto* second = object->AddComponent<NamedCounter>("second");
    auto* counter = object->AddComponent<Counter>();
    EXPECT_EQ(object->GetComponent<Counter>(), counter) << "the missing answer is gone after the add";
    ASSERT_NE(object->GetComponent<Named>(), nullptr);
    // Calling Name through the result proves the pointer was adjusted to the second base. With the
    // component's own address, the call would go through the wrong base.
    EXPECT_EQ(object->GetComponent<Named>()->Name(), "first");
    // A lookup by base class matches several components here and gives the one added first.
    EXPECT_EQ(object->GetComponent<Behaviour>(), first);
    EXPECT_EQ(object->GetComponent<const NamedCounter>(), first);

    Engine::Destroy(first);
    EXPECT_EQ(object->GetComponent<NamedCounter>(), first) << "destroyed at the end of the frame";
    engine.Step();
    EXPECT_EQ(object->GetComponent<NamedCounter>(), second);
    EXPECT_EQ(object->GetComponent<Named>()->Name(), "second");
    EXPECT_EQ(object->GetComponent<Behaviour>(), second);

    Engine::Destroy(second);
    Engine::Destroy(counter);
    engine.Step();
    EXPECT_EQ(object->GetComponent<NamedCounter>(), nullptr);
    EXPECT_EQ(object->GetComponent<Named>(), nullptr);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);

    // A copy answers for its own components.
    auto* again = object->AddComponent<NamedCounter>("again");
    EXPECT_EQ(object->GetComponent<Named>()->Name(), "again");
    GameObject* copy = Engine::Instantiate(object);
    ASSERT_NE(copy->GetComponent<NamedCounter>(), nullptr);
    // The clone must find its own component, not an answer carried over from the object it was
    // copied from.
    EXPECT_NE(copy->GetComponent<NamedCounter>(), again);
    EXPECT_EQ(copy->GetComponent<Named>()->Name(), "again");
}

TEST(LifecycleTest, DestroyWithDelayCountsScaledTime) {
    Testing::TestEngine engine;
    Ref<GameObject> object(GameObject::Create("a"));
    engine.SetTimeScale(0.5f);
    Engine::Destroy(object.Get(), 1.0f);
    // At scale 0.5 a delay of 1.0 takes two real seconds: 1.9 counts as 0.95, and the next 0.1
    // completes it.
    engine.RunFor(1.9);
    EXPECT_TRUE(object);
    engine.RunFor(0.1);
    EXPECT_FALSE(object);
}

TEST(LifecycleTest, GetComponentSearchesFollowHierarchyAndActivity) {
    Testing::TestEngine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    // The leaf's counter is added before the root's, so finding the root's first comes from the
    // hierarchy and not from the order of creation.
    auto* leafCounter = leaf->AddComponent<Counter>();
    auto* rootCounter = root->AddComponent<Counter>();

    EXPECT_EQ(root->GetComponentInChildren<Counter>(), rootCounter) << "itself first";
    EXPECT_EQ(middle->GetComponentInChildren<Counter>(), leafCounter);
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), leafCounter);
    EXPECT_EQ(middle->GetComponentInParent<Counter>(), rootCounter);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u);

    // This makes the leaf inactive in the hierarchy as well, though its own flag is still set.
    middle->SetActive(false);
    EXPECT_EQ(middle->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Counter>(true), leafCounter);
    // The search starts at the leaf, passes over it and the middle, and ends at the root. Passing
    // true brings inactive objects back in.
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), rootCounter) << "inactive objects are passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(true), leafCounter);
}

TEST(LifecycleTest, InstantiateCopiesTheHierarchyAndRemapsInnerReferences) {
    Log log;
    Testing::TestEngine engine;
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("cell");
    // Done before any component is added, since AddComponent on an active object would run Awake
    // straight away.
    original->SetActive(false);
    original->SetTag("Cell");
    original->transform()->SetLocalPosition({1, 2, 3});
    GameObject* label = GameObject::Create("label", original->transform());
    auto* holder = original->AddComponent<Holder>();
    holder->child = label->AddComponent<Counter>();
    holder->outside = outside;
    holder->value = 7;
    original->AddComponent<HookRecorder>(&log, "cell", false);
    ASSERT_TRUE(log.empty()) << "an inactive template does not wake";

    GameObject* parent = GameObject::Create("list");
    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    Holder* copy = Engine::Instantiate(holder, parent->transform());
    ASSERT_NE(copy, nullptr);
    GameObject* clone = copy->gameObject();
    EXPECT_EQ(clone->name(), "cell(Clone)");
    EXPECT_EQ(clone->tag(), "Cell");
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    // The copy keeps the template's own inactive state even under an active parent, so its hooks
    // have not run yet.
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(copy->value, 7);
    EXPECT_TRUE(copy->remapped);
    ASSERT_NE(clone->transform()->Find("label"), nullptr);
    // Looked up through the clone's own label, which shows that the reference was moved to the
    // copied child and not merely changed.
    EXPECT_EQ(copy->child.Get(), clone->transform()->Find("label")->gameObject()->GetComponent<Counter>());
    EXPECT_NE(copy->child.Get(), holder->child.Get());
    EXPECT_EQ(copy->outside.Get(), outside) << "references outside the copied hierarchy stay";
    EXPECT_TRUE(log.empty());

    clone->SetActive(true);
    // The copied recorder still writes to the same log, so its hooks show up here as soon as the
    // clone is activated.
    EXPECT_EQ(log, (Log{"cell.Awake", "cell.OnEnable"}));
    EXPECT_NE(copy->GetInstanceID(), holder->GetInstanceID());
}

TEST(LifecycleTest, InstantiateRefusesComponentsThatCannotBeCopied) {
    Testing::TestEngine engine;
    // The unique_ptr member removes the implicit copy constructor, so a component of this type can
    // be added but not copied.
    struct Unique : Behaviour {
        std::unique_ptr<int> data = std::make_unique<int>(1);
    };
    GameObject* original = GameObject::Create("a");
    original->AddComponent<Unique>();
    EXPECT_THROW(Engine::Instantiate(original), std::logic_error);
    // The partial copy is removed at the end of a frame, so one step is needed before the count is
    // back to the original alone.
    engine.Step();
    EXPECT_EQ(engine.runtime().objects().objectCount(), 1u) << "the half-made copy is destroyed";
}
