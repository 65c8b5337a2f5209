/*
 * Looks up the current runtime on each call and moves the work on to its mainThread() object.
 */
#include "Engine/Async/MainThread.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Engine {

void MainThread::Post(std::function<void()> work) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        Log::Warning("[MainThread] No engine runtime: posted work dropped");
        return;
    }
    runtime->mainThread().Post(std::move(work));
}

}  // namespace Engine
