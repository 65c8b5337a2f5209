#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace Detail {
// Shared between an object and every Ref to it, so a Ref can tell it has gone.
struct ObjectLife {
    bool alive = true;
};
}  // namespace Detail

// Base of everything that lives in a scene (GameObjects and components).
// Destruction is deferred to the end of the frame (see Destroy in GameObject.h);
// after it, every Ref to the object reads as null.
class Object {
public:
    virtual ~Object();

    // Unique within one runtime; 0 until the object is registered.
    std::uint64_t GetInstanceID() const { return instanceId; }
    // False once the object has been destroyed (not merely asked to be).
    bool IsAlive() const { return life->alive; }

    std::shared_ptr<const Detail::ObjectLife> LifeBlock() const { return life; }

protected:
    Object();
    // A copy is a new object: own identity, own life.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    friend class ObjectRegistry;
    void MarkDestroyed() { life->alive = false; }

    std::shared_ptr<Detail::ObjectLife> life;
    std::uint64_t instanceId = 0;
};

}  // namespace Engine
