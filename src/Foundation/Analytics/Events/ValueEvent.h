#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// An event that carries one value of its own under a fixed key.
template <class T>
class ValueEvent : public NamedGameEvent {
public:
    using GameEvent::Fire;

    void Fire(T value) const {
        GameEvent::Fire(GameEventParameter(key, std::move(value), GameEventParameter::OptionalKey(firebaseKey)), true,
                        true);
    }

protected:
    // firebaseKey null: the same as key.
    constexpr ValueEvent(const char* eventName, const char* firebaseName, const char* facebookName, const char* key,
                         const char* firebaseKey = nullptr)
        : NamedGameEvent(eventName, firebaseName, facebookName), key(key), firebaseKey(firebaseKey) {}

private:
    const char* key;
    const char* firebaseKey;
};

}  // namespace Ondara::Analytics::Events
