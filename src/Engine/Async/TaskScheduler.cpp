/*
 * Polls a list of pointers to waits that live inside suspended task frames. Add appends to it, and
 * a pass resumes the tasks whose waits are over. A resumed task may start a pass of its own, so
 * emptied slots are erased only when the outermost one ends.
 */
#include "Engine/Async/TaskScheduler.h"

#include <algorithm>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Time/Time.h"

namespace Engine {

TaskScheduler::~TaskScheduler() { AbandonAll(); }

void TaskScheduler::Add(Detail::TaskWait& wait) { waits.push_back(&wait); }

bool TaskScheduler::IsReady(Detail::TaskWait& wait) const {
    using Kind = Detail::TaskWait::Kind;
    // Checked before the frame test, so a cancelled wait can end even in the frame it began.
    if (wait.token.IsCancellationRequested()) {
        wait.canceled = true;
        return true;
    }
    if (time.frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::DELAY_SCALED:
            return time.time + TimeState::EPSILON >= wait.due;
        case Kind::DELAY_UNSCALED:
            return time.unscaledTime + TimeState::EPSILON >= wait.due;
        case Kind::NEXT_FRAME:
            return true;
        case Kind::UNTIL:
            try {
                return (*wait.predicate)();
            } catch (...) {
                wait.error = std::current_exception();
                // Counts as ready, so that the task wakes and TaskWait::Resume rethrows the error
                // inside it.
                return true;
            }
        case Kind::OPERATION:
            return wait.operation->isDone();
    }
    return false;
}

void TaskScheduler::Tick() { Resume(false); }

void TaskScheduler::ResumeCanceled() { Resume(true); }

void TaskScheduler::Resume(bool canceledOnly) {
    // Waits begun meanwhile are looked at from the next time on.
    const std::size_t count = waits.size();
    ++depth;
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TaskWait* wait = waits[i];
        if (wait == nullptr) continue;
        if (canceledOnly) {
            if (!wait->token.IsCancellationRequested()) continue;
            wait->canceled = true;
        } else if (!IsReady(*wait)) {
            continue;
        }
        // Emptied before resuming: the resume may free the frame that holds the wait, and a nested
        // pass must not resume the same task again.
        waits[i] = nullptr;
        wait->promise->self.resume();
    }
    // Slots are only removed once no loop walks them.
    if (--depth == 0) std::erase(waits, nullptr);
}

void TaskScheduler::AbandonAll() {
    std::vector<Detail::TaskWait*> abandoned;
    // Walks a swapped-out list, so destructors run by freed frames find waits empty.
    abandoned.swap(waits);
    for (Detail::TaskWait* wait : abandoned) {
        if (wait != nullptr) Detail::AbandonTask(wait->promise);
    }
}

std::size_t TaskScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(waits.begin(), waits.end(), [](const auto* w) { return w != nullptr; }));
}

}  // namespace Engine
