/*
 * Keeps one heap-allocated state per started coroutine and drives it from three points of the
 * frame. Start runs the routine up to its first suspension; after that, each pass asks IsReady
 * whether the recorded wait is over and resumes the routine if so. A single routine ends through
 * Finish, which frees the coroutine but leaves its slot, because loops further up the call stack
 * may still be indexing the list. Compact removes such slots once the depth counter is back at
 * zero.
 */
#include "Engine/Async/CoroutineScheduler.h"

#include <exception>

#include "Engine/Core/Behaviour.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

CoroutineScheduler::~CoroutineScheduler() { StopEverything(); }

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine routine) {
    Coroutine::Handle root = routine.Release();
    if (!root) return {};
    if (owner.dying || owner.gameObject() == nullptr || !owner.gameObject()->activeInHierarchy()) {
        // Release gave up the coroutine's ownership, so a refused start has to destroy the frame
        // here or it would leak.
        root.destroy();
        const std::string name = owner.gameObject() != nullptr ? owner.name() : std::string("?");
        Log::Error("[Engine] Coroutine couldn't be started because the game object '" + name + "' is inactive");
        return {};
    }
    auto made = std::make_unique<Detail::RoutineState>();
    Detail::RoutineState& state = *made;
    state.id = ++lastId;
    state.owner = &owner;
    state.root = root;
    state.leaf = root;
    root.promise().state = &state;
    routines.push_back(std::move(made));
    owner.routineCount += 1;
    // The first stretch runs inside this call. The raised depth stops a resume pass entered from
    // it from compacting, which could free the state read below for the returned id.
    ++depth;
    Resume(state);
    --depth;
    return {state.id};
}

void CoroutineScheduler::Resume(Detail::RoutineState& state) {
    // Cleared before resuming, so that a wait recorded during the resume survives. IsReady answers
    // false for NONE.
    state.wait = Detail::RoutineWait::NONE;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // A stop requested while the routine ran takes effect only here, since destroying a coroutine
    // that is executing is undefined behaviour.
    if (state.finished || state.stopRequested) Finish(state);
}

void CoroutineScheduler::Finish(Detail::RoutineState& state) {
    // A null root marks an ended slot, so a second call does nothing and routineCount drops once
    // per routine.
    if (!state.root) return;
    // The exception lives in the promise, so it must be read before destroy frees the frame.
    if (state.finished && state.root.promise().exception) {
        Log::Error("[Engine] A coroutine of '" + state.owner->name() + "' failed: " + Describe(state.root.promise().exception));
    }
    state.root.destroy();
    state.root = {};
    state.leaf = {};
    state.owner->routineCount -= 1;
    needsCompaction = true;
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    for (auto& state : routines) {
        if (state->id != handle.id) continue;
        if (state->running) {
            state->stopRequested = true;
        } else {
            Finish(*state);
        }
        return;
    }
}

void CoroutineScheduler::StopAll(Behaviour& owner) {
    for (auto& state : routines) {
        if (state->owner != &owner || !state->root) continue;
        if (state->running) {
            state->stopRequested = true;
        } else {
            Finish(*state);
        }
    }
}

bool CoroutineScheduler::IsReady(Detail::RoutineState& state, bool endOfFrame, bool fixedStep) const {
    using Detail::RoutineWait;
    switch (state.wait) {
        case RoutineWait::END_OF_FRAME:
            return endOfFrame;
        case RoutineWait::FIXED_UPDATE:
            // The count must have moved on since the stored value: a wait holding 7 is ready at 8.
            return fixedStep && time.fixedStepCount > state.fixedStep;
        case RoutineWait::NONE:
            return false;
        default:
            break;
    }
    // The rest resume after Update, never in the frame their wait began.
    if (endOfFrame || fixedStep || time.frameCount <= state.frame) return false;
    switch (state.wait) {
        case RoutineWait::NEXT_FRAME:
            return true;
        case RoutineWait::SECONDS:
            return time.time + TimeState::EPSILON >= state.due;
        case RoutineWait::REALTIME:
            return time.unscaledTime + TimeState::EPSILON >= state.due;
        case RoutineWait::UNTIL:
            return (*state.predicate)();
        case RoutineWait::WHILE:
            return !(*state.predicate)();
        case RoutineWait::OPERATION:
            return state.operation->isDone();
        default:
            return false;
    }
}

void CoroutineScheduler::Resume(bool endOfFrame, bool fixedStep) {
    if (routines.empty()) return;
    ++depth;
    // Routines started meanwhile have run already; they wait for the next point.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::RoutineState& state = *routines[i];
        // Skips emptied slots, and routines still executing further up the stack when one of them
        // triggers another pass.
        if (!state.root || state.running) continue;
        bool ready = false;
        try {
            ready = IsReady(state, endOfFrame, fixedStep);
        } catch (const std::exception& error) {
            Log::Error("[Engine] A coroutine condition of '" + state.owner->name() + "' failed: " + error.what());
            // A throwing condition ends its routine. finished is still false here, so Finish logs
            // no second error.
            Finish(state);
            continue;
        }
        if (ready) Resume(state);
    }
    --depth;
    if (depth == 0 && needsCompaction) Compact();
}

void CoroutineScheduler::ResumeAfterUpdate() { Resume(false, false); }

void CoroutineScheduler::ResumeAfterFixedStep() { Resume(false, true); }

void CoroutineScheduler::ResumeAtEndOfFrame() { Resume(true, false); }

void CoroutineScheduler::Compact() {
    std::erase_if(routines, [](const auto& state) { return !state->root; });
    needsCompaction = false;
}

void CoroutineScheduler::StopEverything() {
    for (auto& state : routines) {
        // Frees the frames directly, with no error report and no change to the owners' counts. No
        // routine may be executing at this point.
        if (state->root) state->root.destroy();
        state->root = {};
    }
    routines.clear();
}

std::size_t CoroutineScheduler::runningCount() const {
    std::size_t count = 0;
    for (const auto& state : routines) count += state->root ? 1 : 0;
    return count;
}

}  // namespace Engine
