#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

// The event of a UI control. A copy (an instantiated cell, say) starts without
// listeners: what was bound to the original would act on the original; the
// copy's owners bind their own, typically in Awake.
template <typename... Args>
class ControlEvent : public Event<Args...> {
public:
    ControlEvent() = default;
    ControlEvent(const ControlEvent&) : Event<Args...>() {}
    ControlEvent& operator=(const ControlEvent&) { return *this; }
};

}  // namespace Engine
