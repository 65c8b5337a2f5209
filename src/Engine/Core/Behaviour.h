#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/CloneMap.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Engine {

class CancellationTokenSource;

// Names a delayed call of Invoke/InvokeRepeating (0: none).
struct InvokeHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const InvokeHandle&) const = default;
};

// The base of every scene component.
//
// Hooks run only while the GameObject is active in the hierarchy (and, for the
// per-frame ones, while the behaviour is enabled), in creation order:
//   Awake       once, when the object is (or first becomes) active in the hierarchy
//   OnEnable    each time it becomes enabled and active
//   Start       once, before its first FixedUpdate/Update
//   FixedUpdate, Update, LateUpdate every fixed step / frame
//   OnDisable   each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy   when destroyed, if Awake ran
// An override of FixedUpdate, Update or LateUpdate must not call the base
// version: the base marks the hook as unused so the frame loop skips it.
class Behaviour : public Object {
public:
    ~Behaviour() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name(); }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return isEnabled && owner != nullptr && owner->activeInHierarchy(); }

    template <typename T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return owner->GetComponentInParent<T>(includeInactive);
    }

    // Engine routines. The routine runs at once up to its first co_await; it
    // is stopped when its object is deactivated or destroyed. On an inactive
    // object nothing starts (an error is logged) and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls in scaled time; they keep running while the object is
    // inactive and are cancelled when the behaviour is destroyed. A period
    // of zero or less is refused (std::invalid_argument).
    InvokeHandle Invoke(std::function<void()> call, float delaySeconds);
    InvokeHandle InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds);
    void CancelInvoke();
    void CancelInvoke(InvokeHandle handle);
    bool IsInvoking() const;
    bool IsInvoking(InvokeHandle handle) const;

    // Cancelled when this behaviour is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

protected:
    Behaviour();
    // A copy (Instantiate) is a new, not yet attached component with the same
    // enabled flag; none of the engine's bookkeeping is copied.
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Copying for Instantiate: copy-constructible components are copied
    // automatically; others override Clone (or Instantiate refuses them).
    virtual std::unique_ptr<Behaviour> Clone() const { return nullptr; }
    // After the whole hierarchy is copied: point references at the copy.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    // Engine-side hooks for the singleton helpers. OnBeforeAwake returning
    // false means the component is not to come to life (its Awake is skipped).
    virtual bool OnBeforeAwake() { return true; }
    virtual void OnAfterDestroy() {}

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class CoroutineScheduler;
    friend class InvokeScheduler;

    enum HookBits : std::uint8_t { NO_FIXED_UPDATE = 1, NO_UPDATE = 2, NO_LATE_UPDATE = 4 };
    using Cloner = std::unique_ptr<Behaviour> (*)(const Behaviour&);

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    std::shared_ptr<CancellationTokenSource> destroySource;
    int routineCount = 0;
    int invokeCount = 0;
    std::uint8_t unusedHooks = 0;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledActive = false;  // between OnEnable and OnDisable
    bool startQueued = false;
    bool onFrameLists = false;  // joined the frame lists since it last left them
    bool dying = false;      // destroy asked for: no more hooks
    bool destroyed = false;  // OnDestroy done; freed at the end of the pass
};

}  // namespace Engine
