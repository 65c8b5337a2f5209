/*
 * Declares a scheduler that owns its routines through unique_ptr, so a RoutineState keeps its
 * address while the list grows during a resume. Each record holds the coroutine handles, the
 * condition waited for and the flags by which stopping and resuming agree on when the frame may be
 * destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Coroutine.h"

namespace Engine {

class Behaviour;
struct TimeState;

namespace Detail {
struct RoutineState {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    Coroutine::Handle root;
    Coroutine::Handle leaf;  // the innermost nested routine, which is suspended
    RoutineWait wait = RoutineWait::NONE;
    double due = 0;
    int frame = 0;
    std::int64_t fixedStep = 0;
    // Not owned, and neither is operation below: the target must stay alive for as long as IsReady
    // consults it.
    const std::function<bool()>* predicate = nullptr;
    const AsyncOperation* operation = nullptr;
    bool running = false;
    bool finished = false;
    // Set instead of destroying the frame when the routine is stopped while running; Resume acts
    // on it afterwards.
    bool stopRequested = false;
};
}  // namespace Detail

// Runs the engine routines of behaviours. Owned by the Runtime.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const TimeState& time) : time(time) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    CoroutineHandle Start(Behaviour& owner, Coroutine routine);
    void Stop(CoroutineHandle handle);
    void StopAll(Behaviour& owner);

    // The points of the frame at which routines resume.
    void ResumeAfterUpdate();
    void ResumeAfterFixedStep();
    void ResumeAtEndOfFrame();

    void StopEverything();
    std::size_t runningCount() const;

private:
    friend void Detail::SuspendRoutine(Coroutine::Handle, Detail::RoutineWait, double, const std::function<bool()>*,
                                       const AsyncOperation*);
    bool IsReady(Detail::RoutineState& state, bool endOfFrame, bool fixedStep) const;
    void Resume(Detail::RoutineState& state);
    void Finish(Detail::RoutineState& state);
    void Compact();
    void Resume(bool endOfFrame, bool fixedStep);

    const TimeState& time;
    std::vector<std::unique_ptr<Detail::RoutineState>> routines;
    std::uint64_t lastId = 0;
    // Counts nested Start calls and resume passes; slots may be erased only at zero.
    int depth = 0;
    bool needsCompaction = false;
};

}  // namespace Engine
