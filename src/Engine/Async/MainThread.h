#pragma once

#include <functional>

namespace Engine {

// Hands work to the current runtime's main thread; callable from any thread.
// Without a runtime the work is dropped (with a warning).
class MainThread {
public:
    static void Post(std::function<void()> work);
};

}  // namespace Engine
