#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeKey.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Behaviour;
class ObjectRegistry;

// A node of the scene: name, tag, layer, active flag, a Transform and its
// components. Created with GameObject::Create and owned by the runtime; freed
// only by Destroy (at the end of the frame) or when its scene is unloaded.
class GameObject final : public Object {
public:
    // Creates an active object in the active scene (under parent, if given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first object active in the hierarchy with the tag (roots in creation
    // order, each searched depth first), or null; all of them.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(std::string_view value) const { return objectTag == value; }
    int layer() const { return objectLayer; }
    void SetLayer(int value) { objectLayer = value; }

    // Activation runs Awake (first time) and OnEnable on the components of
    // every object that becomes active in the hierarchy; deactivation runs
    // OnDisable and stops their routines.
    void SetActive(bool value);
    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }

    Transform* transform() { return &objectTransform; }
    const Transform* transform() const { return &objectTransform; }

    // The scene this object belongs to (that of its root).
    Scene scene() const;

    // Constructs T(args...) on this object. When the object is active in the
    // hierarchy, Awake and (if enabled) OnEnable run before this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    // The first component that is a T. Answers (a missing one too) are kept
    // per type until the components change, so a lookup each frame costs no
    // dynamic_cast walk.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive objects
    // are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Behaviour>>& GetAllComponents() const { return components; }

    // True once Destroy has been asked for (from then on its hooks stop running).
    bool IsDestroyPending() const { return destroyPending; }

private:
    friend class Behaviour;
    friend class ObjectRegistry;
    friend class Transform;
    GameObject(ObjectRegistry& registry, std::string name);

    Behaviour* Attach(std::unique_ptr<Behaviour> component);
    // Called on every change of `components`.
    void ComponentsChanged() { componentLookups.clear(); }
    template <typename T>
    static void CollectInChildren(const GameObject* object, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    ObjectRegistry* registry;
    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool selfActive = true;
    bool hierarchyActive = false;
    bool destroyPending = false;
    bool constructing = false;  // being cloned: components attach without hooks
    int sceneHandle = 0;
    Transform objectTransform{this};
    std::vector<std::unique_ptr<Behaviour>> components;
    struct ComponentLookup {
        const void* type;
        void* found;  // the T*, or null
    };
    mutable std::vector<ComponentLookup> componentLookups;
};

// Destroys a GameObject (with its children and components) or one component
// at the end of the frame, or after delay seconds of scaled time. Null and
// already destroyed objects are ignored.
void Destroy(Object* object, float delay = 0);
template <typename T>
void Destroy(const Ref<T>& object, float delay = 0) {
    Destroy(static_cast<Object*>(object.Get()), delay);
}

// Copies original with its children and components (see Behaviour::Clone)
// under parent, keeping the local values. The copy's root is named
// "<name>(Clone)"; Awake/OnEnable run on it as on a new object.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Copies the component's GameObject and returns the copy's matching component.
template <typename T>
T* Instantiate(const T* component, Transform* parent = nullptr);

// Keeps the object's root (and so the object) alive across scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace Engine

#include "Engine/Core/Behaviour.h"

namespace Engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Engine::Behaviour");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_copy_constructible_v<T>) {
        raw->cloner = [](const Behaviour& original) -> std::unique_ptr<Behaviour> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    const void* type = TypeKey<std::remove_cv_t<T>>();
    for (const ComponentLookup& lookup : componentLookups) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* match = nullptr;
    for (const auto& component : components) {
        if ((match = dynamic_cast<T*>(component.get())) != nullptr) break;
    }
    componentLookups.push_back({type, const_cast<std::remove_cv_t<T>*>(match)});
    return match;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(const GameObject* object, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !object->activeInHierarchy()) return;
    for (const auto& component : object->components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : object->objectTransform.GetChildren()) {
        CollectInChildren(child->gameObject(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(this, includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(this, includeInactive, found, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* node = &objectTransform; node != nullptr; node = node->parent()) {
        const GameObject* object = node->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T* Instantiate(const T* component, Transform* parent) {
    if (component == nullptr) return nullptr;
    const GameObject* original = component->gameObject();
    const auto& originals = original->GetAllComponents();
    GameObject* copy = Instantiate(original, parent);
    const auto& copies = copy->GetAllComponents();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i].get() == component) return dynamic_cast<T*>(copies[i].get());
    }
    return nullptr;
}

}  // namespace Engine
