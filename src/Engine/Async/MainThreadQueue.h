#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed to the main thread from any thread; drained once per frame
// before the routines run. The one place in the engine guarded by a lock.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    void Drain();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> incoming;
    std::vector<std::function<void()>> running;
};

}  // namespace Engine
