/*
 * Collects work under a lock in one list and runs it from a second, so the lock is not held during
 * a call.
 */
#include "Engine/Async/MainThreadQueue.h"

#include <exception>

#include "Engine/Async/UnobservedErrors.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(work));
    }
    posted.notify_all();
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex);
        if (incoming.empty()) return;
        // Swapping lets the work itself call Post without deadlock, and hands the emptied buffer
        // back for reuse.
        running.swap(incoming);
    }
    for (auto& work : running) {
        try {
            work();
        } catch (...) {
            UnobservedErrors::Report(std::current_exception());
        }
    }
    running.clear();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex);
    return incoming.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex);
    // The predicate absorbs spurious wake-ups and ends the wait at once if work is already queued.
    return posted.wait_for(lock, limit, [this] { return !incoming.empty(); });
}

}  // namespace Engine
