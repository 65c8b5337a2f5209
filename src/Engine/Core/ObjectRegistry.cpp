/*
 * Owns the GameObjects and takes their behaviours through a fixed lifecycle. Attaching or
 * activating leads to WakeUp, which runs Awake and OnEnable and queues Start; RunStart then puts
 * the behaviour on the frame lists that the passes walk. Flags such as awoken, enabledActive and
 * started are set before the matching hook runs, because hooks can call back into the registry.
 * Destruction takes two steps: RequestDestroy marks and queues, FlushDestroys runs the final hooks
 * and frees. Disabled behaviours likewise stay on the frame lists until a compaction, and the
 * passes skip them meanwhile.
 */
#include "Engine/Core/ObjectRegistry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/CloneMap.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Engine {

namespace {

// A faulty component must not stop the frame: its error is logged and the
// other components go on.
template <typename Call>
void Guarded(const Behaviour& behaviour, const char* hook, Call&& call) {
    // A throw ends only this hook. Flags the caller set beforehand stay, so a behaviour whose
    // Awake threw still counts as awoken: it can go on to OnEnable and later gets OnDestroy.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("[Engine] ") + hook + " of '" + behaviour.name() + "' failed: " + error.what());
    } catch (...) {
        Log::Error(std::string("[Engine] ") + hook + " of '" + behaviour.name() + "' failed");
    }
}

// The subtree in pre-order.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->GetChildren()) CollectSubtree(*child->gameObject(), out);
}

// Limit on rounds of OnDestroy asking for further destruction.
constexpr int MAX_DESTROY_ROUNDS = 64;

}  // namespace

ObjectRegistry::ObjectRegistry(Runtime& runtime) : runtime(runtime) {}

// Final hooks run from here and use the runtime's coroutines, invokes and tasks, so those must
// still be usable at this point.
ObjectRegistry::~ObjectRegistry() { DestroyEverything(); }

void ObjectRegistry::AssignId(Object& object) { object.instanceId = ++lastId; }

GameObject* ObjectRegistry::Create(std::string name, Transform* parent, int sceneHandle) {
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name)));
    GameObject* object = made.get();
    AssignId(*object);
    object->sceneHandle = sceneHandle;
    objects.push_back(std::move(made));
    // A child takes over its parent's state at birth. Under a parent that awaits destruction it is
    // pending too, so components attached to it are dying from the start and never wake.
    if (parent != nullptr) {
        object->objectTransform.Attach(parent);
        object->hierarchyActive = parent->gameObject()->hierarchyActive;
        object->destroyPending = parent->gameObject()->destroyPending;
    } else {
        object->hierarchyActive = true;
    }
    return object;
}

Behaviour* ObjectRegistry::Attach(GameObject& object, std::unique_ptr<Behaviour> component) {
    Behaviour* behaviour = component.get();
    behaviour->owner = &object;
    behaviour->dying = object.destroyPending;
    AssignId(*behaviour);
    object.components.push_back(std::move(component));
    object.ComponentsChanged();
    behaviours.push_back(behaviour);
    // A clone under construction is left asleep; Clone wakes it through RefreshActivation once the
    // whole tree has been copied.
    if (!object.constructing && object.hierarchyActive) WakeUp(*behaviour);
    return behaviour;
}

void ObjectRegistry::WakeUp(Behaviour& behaviour) {
    if (behaviour.dying || !behaviour.owner->hierarchyActive) return;
    if (!behaviour.awoken) {
        // A refusal leaves awoken false, which also keeps DestroyNow from running OnDestroy for
        // this behaviour.
        if (!behaviour.OnBeforeAwake()) return;
        // Set first, since Awake may toggle its own object or enabled flag and so re-enter WakeUp,
        // which would otherwise run Awake again.
        behaviour.awoken = true;
        Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
        // Awake may have destroyed the behaviour or deactivated its object; OnEnable must not
        // follow then.
        if (behaviour.dying || !behaviour.owner->hierarchyActive) return;
    }
    if (behaviour.isEnabled) EnableNow(behaviour);
}

void ObjectRegistry::EnableNow(Behaviour& behaviour) {
    if (behaviour.enabledActive) return;
    behaviour.enabledActive = true;
    JoinFrameLists(behaviour);
    if (!behaviour.started && !behaviour.startQueued) {
        behaviour.startQueued = true;
        startQueue.push_back(&behaviour);
    }
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void ObjectRegistry::DisableNow(Behaviour& behaviour) {
    if (!behaviour.enabledActive) return;
    behaviour.enabledActive = false;
    // The lists are not touched here, as a pass may be walking them. The entry stays until the
    // next compaction.
    if (behaviour.onFrameLists) needsListCompaction = true;
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void ObjectRegistry::SetEnabled(Behaviour& behaviour, bool value) {
    if (behaviour.isEnabled == value) return;
    behaviour.isEnabled = value;
    if (behaviour.destroyed) return;
    if (value) {
        WakeUp(behaviour);
    } else {
        DisableNow(behaviour);
    }
}

void ObjectRegistry::SetActive(GameObject& object, bool value) {
    if (object.selfActive == value) return;
    object.selfActive = value;
    RefreshActivation(object);
}

void ObjectRegistry::RefreshActivation(GameObject& object) {
    const Transform* parent = object.objectTransform.parent();
    // Both the object's own flag and its parent's state must allow it. With selfActive true under
    // an inactive parent the result is false, and the object wakes when the parent does.
    const bool shouldBeActive = object.selfActive && (parent == nullptr || parent->gameObject()->hierarchyActive);
    if (shouldBeActive == object.hierarchyActive) return;
    if (shouldBeActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

std::vector<GameObject*> ObjectRegistry::Flip(GameObject& object, bool active) {
    // Flags first, so every hook sees the final state. Pre-order.
    std::vector<GameObject*> flipped;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        // Skipping a node skips its subtree. Activating A with children B (selfActive false) and C
        // gives A, C; nothing below B is visited, since B keeps it inactive.
        if (node->hierarchyActive == active || (active && !node->selfActive)) continue;
        node->hierarchyActive = active;
        flipped.push_back(node);
        const auto& children = node->objectTransform.GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back((*child)->gameObject());
    }
    return flipped;
}

void ObjectRegistry::Activate(GameObject& object) {
    for (GameObject* node : Flip(object, true)) {
        if (node->constructing) continue;
        // Indexed because a hook may add components and so reallocate the vector. WakeUp checks
        // the state again, so nodes that an earlier hook switched off are passed over.
        for (std::size_t i = 0; i < node->components.size(); ++i) WakeUp(*node->components[i]);
    }
}

void ObjectRegistry::Deactivate(GameObject& object) {
    for (GameObject* node : Flip(object, false)) {
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            Behaviour& behaviour = *node->components[i];
            DisableNow(behaviour);
            // Coroutines end when the object goes inactive; SetEnabled(false) alone goes through
            // DisableNow and stops none.
            if (behaviour.routineCount > 0) runtime.coroutines().StopAll(behaviour);
        }
    }
}

void ObjectRegistry::KeepOnLoad(GameObject& object) {
    // Changing the root's handle is enough, because DestroySceneObjects looks at roots alone.
    object.objectTransform.root()->owner->sceneHandle = Scene::DONT_DESTROY_ON_LOAD_HANDLE;
}

GameObject* ObjectRegistry::CloneTree(const GameObject& original, Transform* parent, int sceneHandle, CloneMap& map,
                                      GameObject*& root) {
    GameObject* copy = Create(original.objectName, parent, sceneHandle);
    // Handed out before the copying below can throw, so Clone can destroy a half-built tree.
    if (root == nullptr) root = copy;
    // Create made the root active. With these two flags set, Attach wakes nothing while the tree
    // is incomplete.
    copy->constructing = true;
    copy->hierarchyActive = false;
    copy->objectTag = original.objectTag;
    copy->objectLayer = original.objectLayer;
    copy->selfActive = original.selfActive;
    const Transform& from = original.objectTransform;
    copy->objectTransform.SetLocalPosition(from.localPosition());
    copy->objectTransform.SetLocalRotation(from.localRotation());
    copy->objectTransform.SetLocalScale(from.localScale());
    map.Add(&original, copy);
    for (const auto& component : original.components) {
        std::unique_ptr<Behaviour> clone = component->cloner != nullptr ? component->cloner(*component) : component->Clone();
        if (!clone) {
            throw std::logic_error("Instantiate: a component of '" + original.objectName + "' cannot be copied (give it a Clone)");
        }
        clone->cloner = component->cloner;
        map.Add(component.get(), clone.get());
        Attach(*copy, std::move(clone));
    }
    for (const Transform* child : from.GetChildren()) {
        CloneTree(*child->gameObject(), &copy->objectTransform, sceneHandle, map, root);
    }
    return copy;
}

GameObject* ObjectRegistry::Clone(const GameObject& original, Transform* parent, int sceneHandle) {
    CloneMap map;
    GameObject* copy = nullptr;
    std::vector<GameObject*> nodes;
    try {
        // Built without a parent, so a copy meant to go below its own original is not met again
        // while the original's children are being walked.
        CloneTree(original, nullptr, sceneHandle, map, copy);
        copy->objectName += "(Clone)";
        CollectSubtree(*copy, nodes);
        // Runs once the whole tree is in the map, so a component can look up the copy of something
        // that was copied after it.
        for (GameObject* node : nodes) {
            for (const auto& component : node->components) {
                Guarded(*component, "OnCloned", [&] { component->OnCloned(map); });
            }
        }
    } catch (...) {
        // The partial copy goes through the normal destruction queue. Its components never woke,
        // so their OnDestroy does not run.
        if (copy != nullptr) RequestDestroy(*copy, 0);
        throw;
    }
    if (parent != nullptr) copy->objectTransform.Attach(parent);
    // Must be cleared before RefreshActivation, since Activate passes over nodes that still have
    // it set.
    for (GameObject* node : nodes) node->constructing = false;
    if (parent != nullptr && parent->gameObject()->destroyPending) MarkPending(*copy);
    RefreshActivation(*copy);
    return copy;
}

void ObjectRegistry::MarkPending(GameObject& object) {
    object.destroyPending = true;
    for (const auto& component : object.components) component->dying = true;
    for (Transform* child : object.objectTransform.GetChildren()) MarkPending(*child->gameObject());
}

void ObjectRegistry::RequestDestroy(Object& object, double delaySeconds) {
    if (!object.IsAlive()) return;
    // A delayed request marks nothing, so the object keeps running until FlushDestroys finds it
    // due. The life block is stored with the pointer because another request may free the object
    // earlier.
    if (delaySeconds > 0) {
        delayedDestroy.push_back({&object, object.LifeBlock(), runtime.time().time + delaySeconds});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->destroyPending) return;
        // Marked at once though freed later, so the passes skip the whole subtree from here on.
        MarkPending(*gameObject);
        pendingDestroy.push_back(gameObject);
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(&object)) {
        if (behaviour->dying) return;
        behaviour->dying = true;
        pendingDestroy.push_back(behaviour);
    }
}

// Works in stages over the whole batch: OnDisable for all, then the final hooks, then the clean-up
// of the lists, and freeing last. Hooks can therefore still reach other objects of the batch.
void ObjectRegistry::DestroyNow(std::vector<Object*>& doomed) {
    std::vector<GameObject*> doomedObjects;
    std::vector<Behaviour*> doomedBehaviours;
    for (Object* object : doomed) {
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            CollectSubtree(*gameObject, doomedObjects);
        } else if (auto* behaviour = dynamic_cast<Behaviour*>(object)) {
            doomedBehaviours.push_back(behaviour);
        }
    }
    for (GameObject* object : doomedObjects) {
        for (const auto& component : object->components) doomedBehaviours.push_back(component.get());
    }

    for (Behaviour* behaviour : doomedBehaviours) DisableNow(*behaviour);
    for (GameObject* object : doomedObjects) object->hierarchyActive = false;

    auto finish = [this](Behaviour& behaviour) {
        // A behaviour can come here more than once, for example when a child and then its parent
        // were requested, or in the sweep below. The final hooks run only the first time.
        if (behaviour.destroyed) return;
        behaviour.destroyed = true;
        behaviour.dying = true;
        if (behaviour.awoken) Guarded(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
        behaviour.OnAfterDestroy();
        if (behaviour.routineCount > 0) runtime.coroutines().StopAll(behaviour);
        if (behaviour.invokeCount > 0) runtime.invokes().CancelAll(behaviour);
        if (behaviour.destroySource) behaviour.destroySource->Cancel();
        // Comes after the hooks, so a Ref to the behaviour still resolves during its own
        // OnDestroy.
        behaviour.MarkDestroyed();
        needsCompaction = true;
    };
    for (Behaviour* behaviour : doomedBehaviours) finish(*behaviour);
    // Canceled tasks resume while the doomed objects are still allocated, and before the sweep,
    // which then catches what they add to them.
    runtime.tasks().ResumeCanceled();

    // OnDestroy may have added children or components to doomed objects: they go too.
    for (Object* object : doomed) {
        auto* gameObject = dynamic_cast<GameObject*>(object);
        if (gameObject == nullptr) continue;
        std::vector<GameObject*> all;
        CollectSubtree(*gameObject, all);
        for (GameObject* node : all) {
            for (const auto& component : node->components) finish(*component);
            node->MarkDestroyed();
        }
        // Takes the doomed root out of its parent's children, so a surviving parent keeps no
        // pointer to a freed object.
        gameObject->objectTransform.Attach(nullptr);
    }
    // Lists drop the destroyed before anything is freed.
    Compact();
    // Components of a destroyed object are freed with it; one destroyed on its own is removed from
    // its living owner here. The loop reads owner, so it must come before the objects are freed.
    for (Behaviour* behaviour : doomedBehaviours) {
        GameObject* owner = behaviour->owner;
        if (owner->IsAlive()) {
            std::erase_if(owner->components, [behaviour](const auto& c) { return c.get() == behaviour; });
            owner->ComponentsChanged();
        }
    }
    std::erase_if(objects, [](const auto& object) { return !object->IsAlive(); });
}

void ObjectRegistry::FlushDestroys() {
    if (!delayedDestroy.empty()) {
        // The small allowance lets an entry count as due when rounding leaves the clock just short
        // of its time.
        const double now = runtime.time().time + TimeState::EPSILON;
        for (DelayedDestroy& entry : delayedDestroy) {
            // life is tested before object is used, since object may point to freed memory once
            // alive is false.
            if (!entry.life->alive || entry.due > now) continue;
            RequestDestroy(*entry.object, 0);
            entry.object = nullptr;
        }
        std::erase_if(delayedDestroy, [](const DelayedDestroy& e) { return e.object == nullptr || !e.life->alive; });
    }
    for (int round = 0; !pendingDestroy.empty(); ++round) {
        if (round == MAX_DESTROY_ROUNDS) {
            Log::Error("[Engine] OnDestroy keeps destroying objects; the rest waits for the next frame");
            break;
        }
        std::vector<Object*> doomed;
        // Swapped out so that OnDestroy can queue more requests while this batch is worked
        // through; they form the next round.
        doomed.swap(pendingDestroy);
        DestroyNow(doomed);
    }
    if (needsCompaction) {
        Compact();
    } else if (needsListCompaction) {
        CompactFrameLists();
    }
}

void ObjectRegistry::DestroySceneObjects() {
    for (GameObject* root : RootObjects()) {
        if (root->sceneHandle != Scene::DONT_DESTROY_ON_LOAD_HANDLE) RequestDestroy(*root, 0);
    }
    FlushDestroys();
}

void ObjectRegistry::DestroyEverything() {
    delayedDestroy.clear();
    // OnDestroy can create new objects, so the roots are gathered afresh each round, up to the
    // limit.
    for (int round = 0; !objects.empty() && round < MAX_DESTROY_ROUNDS; ++round) {
        for (GameObject* root : RootObjects()) RequestDestroy(*root, 0);
        FlushDestroys();
    }
}

std::vector<GameObject*> ObjectRegistry::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects) {
        if (object->objectTransform.parent() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

void ObjectRegistry::JoinFrameLists(Behaviour& behaviour) {
    // A behaviour disabled and enabled again before a compaction is still on the lists with
    // onFrameLists set; inserting it again would run it twice a frame.
    if (behaviour.onFrameLists || !behaviour.started || !behaviour.enabledActive || behaviour.dying) return;
    behaviour.onFrameLists = true;
    if (!(behaviour.unusedHooks & Behaviour::NO_FIXED_UPDATE)) InsertInOrder(fixedUpdateList, &behaviour);
    if (!(behaviour.unusedHooks & Behaviour::NO_UPDATE)) InsertInOrder(updateList, &behaviour);
    if (!(behaviour.unusedHooks & Behaviour::NO_LATE_UPDATE)) InsertInOrder(lateUpdateList, &behaviour);
}

void ObjectRegistry::InsertInOrder(std::vector<Behaviour*>& list, Behaviour* behaviour) {
    // Ids grow with creation, so creation order is id order.
    const auto at = std::lower_bound(list.begin(), list.end(), behaviour->GetInstanceID(),
                                     [](const Behaviour* b, std::uint64_t id) { return b->GetInstanceID() < id; });
    const auto index = static_cast<std::size_t>(at - list.begin());
    // Keeps the walk in place when the newcomer lands before it. With ids 2, 5, 9 and 5 running,
    // next is 2. Id 3 goes in at index 1, so next becomes 3 and still means 9; id 7 goes in at
    // index 2, so next stays and 7 runs in this pass.
    if (runningPass != nullptr && runningPass->list == &list && index < runningPass->next) ++runningPass->next;
    list.insert(at, behaviour);
}

template <typename Leaves>
void ObjectRegistry::EraseFromList(std::vector<Behaviour*>& list, Leaves leaves) {
    PassCursor* pass = runningPass != nullptr && runningPass->list == &list ? runningPass : nullptr;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        if (leaves(*behaviour)) {
            if (pass != nullptr && i < pass->next) --pass->next;
            continue;
        }
        list[kept++] = behaviour;
    }
    list.resize(kept);
}

void ObjectRegistry::CompactFrameLists() {
    // Off the lists: destroyed, dying, disabled or inactive, or the hook unused.
    auto leavesFor = [](std::uint8_t unusedBit) {
        return [unusedBit](Behaviour& b) {
            const bool live = b.started && b.enabledActive && !b.dying && !b.destroyed;
            // Clearing the flag lets JoinFrameLists add the behaviour again later. A live one that
            // merely leaves this hook unused keeps the flag, as it may remain on other lists.
            if (!live) b.onFrameLists = false;
            return !live || (b.unusedHooks & unusedBit) != 0;
        };
    };
    EraseFromList(fixedUpdateList, leavesFor(Behaviour::NO_FIXED_UPDATE));
    EraseFromList(updateList, leavesFor(Behaviour::NO_UPDATE));
    EraseFromList(lateUpdateList, leavesFor(Behaviour::NO_LATE_UPDATE));
    needsListCompaction = false;
}

void ObjectRegistry::Compact() {
    auto gone = [](const Behaviour* b) { return b->destroyed; };
    std::erase_if(behaviours, gone);
    std::erase_if(startQueue, gone);
    CompactFrameLists();
    needsCompaction = false;
}

void ObjectRegistry::RunStart() {
    // Starts queued by a Start run in the same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Behaviour* behaviour = startQueue[i];
        // Cleared even when the entry is passed over, so a behaviour disabled before its Start is
        // queued again by its next EnableNow.
        behaviour->startQueued = false;
        if (behaviour->started || !behaviour->enabledActive || behaviour->dying) continue;
        // JoinFrameLists requires started. Joining before the hook means that a Start which
        // disables its own behaviour also flags the lists for compaction.
        behaviour->started = true;
        JoinFrameLists(*behaviour);
        Guarded(*behaviour, "Start", [&] { behaviour->Start(); });
    }
    startQueue.clear();
}

template <typename Hook>
void ObjectRegistry::RunPass(std::vector<Behaviour*>& list, std::uint8_t unusedBit, const char* name, Hook hook) {
    // Only started behaviours are on the list, so components added during the
    // pass wait for the next frame; one enabled during the pass runs in it if
    // it comes later in creation order, as it would had it been on the list.
    PassCursor cursor{&list, 0};
    PassCursor* outer = std::exchange(runningPass, &cursor);
    while (cursor.next < list.size()) {
        Behaviour* behaviour = list[cursor.next++];
        if ((behaviour->unusedHooks & unusedBit) || !behaviour->started || !behaviour->enabledActive || behaviour->dying) continue;
        Guarded(*behaviour, name, [&] { hook(*behaviour); });
        // The bit was clear before the call, so it was set during it; the behaviour can leave this
        // list.
        if (behaviour->unusedHooks & unusedBit) needsListCompaction = true;
    }
    runningPass = outer;
    // A nested pass leaves this to the outermost one, whose walk is still going on.
    if (needsListCompaction && runningPass == nullptr) CompactFrameLists();
}

void ObjectRegistry::RunFixedUpdate() {
    RunPass(fixedUpdateList, Behaviour::NO_FIXED_UPDATE, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void ObjectRegistry::RunUpdate() {
    RunPass(updateList, Behaviour::NO_UPDATE, "Update", [](Behaviour& b) { b.Update(); });
}

void ObjectRegistry::RunLateUpdate() {
    RunPass(lateUpdateList, Behaviour::NO_LATE_UPDATE, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

template <typename Hook>
void ObjectRegistry::Broadcast(Hook hook) {
    // Counted first, so behaviours attached by a hook do not get the event being sent.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        // Unlike the frame passes this does not ask for started, so an event can arrive before
        // Start.
        if (!behaviour->enabledActive || behaviour->dying) continue;
        Guarded(*behaviour, "application event", [&] { hook(*behaviour); });
    }
}

void ObjectRegistry::SendPause(bool paused) {
    Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void ObjectRegistry::SendFocus(bool focused) {
    Broadcast([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void ObjectRegistry::SendQuit() {
    Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace Engine
