/*
 * Connects GameObject and the free functions for destroying, copying and keeping objects to the
 * registry, which carries out the changes. Members use the registry pointer stored at
 * construction, while the static and free functions go through the current runtime. New objects
 * and copies are given the active scene's handle.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

GameObject::GameObject(ObjectRegistry& registry, std::string name) : registry(&registry), objectName(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Require();
    return runtime.objects().Create(std::move(name), parent, runtime.scenes().activeScene().handle);
}

void GameObject::SetActive(bool value) { registry->SetActive(*this, value); }

Scene GameObject::scene() const {
    // Only the root's handle counts, so a child reports the scene of whatever root it now hangs
    // under.
    const Transform* node = &objectTransform;
    while (node->parent() != nullptr) node = node->parent();
    const int handle = node->gameObject()->sceneHandle;
    if (handle == Scene::DONT_DESTROY_ON_LOAD_HANDLE) return Scene{-1, "DontDestroyOnLoad", handle};
    const Scene& active = Runtime::Require().scenes().activeScene();
    if (handle == active.handle) return active;
    // For any other scene just the handle is known here; the name stays empty.
    return Scene{-1, "", handle};
}

Behaviour* GameObject::Attach(std::unique_ptr<Behaviour> component) { return registry->Attach(*this, std::move(component)); }

// Only files a request, so the pointer isn't freed by this line of calls when the delay is still
// running.
void Destroy(Object* object, float delay) {
    if (object == nullptr || !object->IsAlive()) return;
    Runtime::Require().objects().RequestDestroy(*object, delay);
}

// The copy joins the active scene even when the original belongs to another one.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) return nullptr;
    Runtime& runtime = Runtime::Require();
    return runtime.objects().Clone(*original, parent, runtime.scenes().activeScene().handle);
}

void DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component stands for the GameObject it sits on; one not yet attached has none, and the
    // call does nothing.
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Behaviour*>(object)) gameObject = component->gameObject();
    }
    if (gameObject == nullptr) return;
    Runtime::Require().objects().KeepOnLoad(*gameObject);
}

}  // namespace Engine
