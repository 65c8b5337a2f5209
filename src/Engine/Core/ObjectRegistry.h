#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Object;
class Runtime;
class Transform;
struct TimeState;

// Owns the GameObjects of a runtime and drives the lifecycle of their
// behaviours: Awake/OnEnable on activation, Start before the first update,
// the per-frame passes in creation order, and destruction at the end of the
// frame. Internal to the engine; game code uses GameObject and Behaviour.
class ObjectRegistry {
public:
    explicit ObjectRegistry(Runtime& runtime);
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    GameObject* Create(std::string name, Transform* parent, int sceneHandle);
    GameObject* Clone(const GameObject& original, Transform* parent, int sceneHandle);
    Behaviour* Attach(GameObject& object, std::unique_ptr<Behaviour> component);

    void SetActive(GameObject& object, bool value);
    void SetEnabled(Behaviour& behaviour, bool value);
    // After the hierarchy above object changed (reparenting).
    void RefreshActivation(GameObject& object);

    void RequestDestroy(Object& object, double delaySeconds);
    // Only a whole hierarchy can leave its scene, so the object's root is kept.
    void KeepOnLoad(GameObject& object);

    // The frame's passes.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    // Destroys what was asked for (and what came due); repeats while
    // OnDestroy asks for more.
    void FlushDestroys();

    // Scene change: destroys at once every root not kept by DontDestroyOnLoad.
    void DestroySceneObjects();
    void DestroyEverything();

    std::size_t objectCount() const { return objects.size(); }
    std::size_t behaviourCount() const { return behaviours.size(); }
    // The roots in creation order.
    std::vector<GameObject*> RootObjects() const;

private:
    // The frame list a pass walks and where it is, so a behaviour joining or
    // leaving during the pass keeps the walk on the same behaviour.
    struct PassCursor {
        const std::vector<Behaviour*>* list = nullptr;
        std::size_t next = 0;  // the next index to visit
    };
    struct DelayedDestroy {
        Object* object;
        std::shared_ptr<const Detail::ObjectLife> life;
        double due;
    };
    template <typename Hook>
    void RunPass(std::vector<Behaviour*>& list, std::uint8_t unusedBit, const char* name, Hook hook);
    template <typename Hook>
    void Broadcast(Hook hook);
    std::vector<GameObject*> Flip(GameObject& object, bool active);
    void Activate(GameObject& object);     // subtree became active in hierarchy
    void Deactivate(GameObject& object);   // subtree became inactive in hierarchy
    void WakeUp(Behaviour& behaviour);     // Awake if due, then OnEnable if enabled
    void EnableNow(Behaviour& behaviour);
    void DisableNow(Behaviour& behaviour);
    void MarkPending(GameObject& object);
    GameObject* CloneTree(const GameObject& original, Transform* parent, int sceneHandle, class CloneMap& map, GameObject*& root);
    void DestroyNow(std::vector<Object*>& doomed);
    // Started, enabled and active behaviours are on the frame lists (each
    // list in creation order, less those whose hook is unused); others leave
    // at the next compaction.
    void JoinFrameLists(Behaviour& behaviour);
    void InsertInOrder(std::vector<Behaviour*>& list, Behaviour* behaviour);
    template <typename Leaves>
    void EraseFromList(std::vector<Behaviour*>& list, Leaves leaves);
    void CompactFrameLists();
    void Compact();
    void AssignId(Object& object);

    Runtime& runtime;
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order
    std::vector<Behaviour*> behaviours;                 // creation order
    std::vector<Behaviour*> fixedUpdateList;
    std::vector<Behaviour*> updateList;
    std::vector<Behaviour*> lateUpdateList;
    std::vector<Behaviour*> startQueue;
    std::vector<Object*> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroy;
    PassCursor* runningPass = nullptr;
    std::uint64_t lastId = 0;
    bool needsCompaction = false;       // destroyed behaviours to drop from every list
    bool needsListCompaction = false;   // behaviours to drop from the frame lists only
};

}  // namespace Engine
