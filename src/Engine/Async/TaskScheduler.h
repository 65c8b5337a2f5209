#pragma once

#include <vector>

#include "Engine/Async/Task.h"

namespace Engine {

struct TimeState;

// Resumes suspended tasks once per frame (after Update), in the order their
// waits began. Owned by the Runtime.
class TaskScheduler {
public:
    explicit TaskScheduler(const TimeState& time) : time(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Add(Detail::TaskWait& wait);
    // Resumes every wait that is due, cancelled or whose condition holds.
    void Tick();
    // Resumes at once the waits whose token is cancelled. Destruction calls
    // it before freeing anything, so a task ended by a destroy token still
    // finds its behaviour's memory while it unwinds.
    void ResumeCanceled();
    // Drops every suspended task (runtime shutdown): their frames are freed
    // once no Task object refers to them.
    void AbandonAll();

    std::size_t pendingCount() const;

private:
    bool IsReady(Detail::TaskWait& wait) const;
    void Resume(bool canceledOnly);

    const TimeState& time;
    std::vector<Detail::TaskWait*> waits;
    int depth = 0;
};

}  // namespace Engine
