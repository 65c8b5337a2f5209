#pragma once

#include <chrono>
#include <condition_variable>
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
    // Blocks the calling thread until work is waiting or at most `limit` has
    // passed; whether work is waiting. For hosts and tests that have nothing
    // to do until another thread reports back.
    bool WaitForWork(std::chrono::milliseconds limit) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable posted;
    std::vector<std::function<void()>> incoming;
    std::vector<std::function<void()>> running;
};

}  // namespace Engine
