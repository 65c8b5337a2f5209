#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Runtime.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

// The base of the world's components: listed in the runtime's world while
// enabled and active. An override of OnEnable or OnDisable calls this one.
template <typename T>
class WorldComponent : public Behaviour {
protected:
    WorldComponent() = default;
    WorldComponent(const WorldComponent& other) : Behaviour(other) {}

    void OnEnable() override {
        world = &WorldSystem::Of(Runtime::Require());
        world->Register(static_cast<T*>(this));
    }
    void OnDisable() override {
        if (world != nullptr) world->Unregister(static_cast<T*>(this));
        world = nullptr;
    }

private:
    WorldSystem* world = nullptr;
};

}  // namespace Engine
