/*
 * Completes an operation once and runs its listeners, late ones at once.
 */
#include "Engine/Scene/AsyncOperation.h"

#include <utility>

namespace Engine {

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (done) {
        listener(*this);
    } else {
        completedListeners.push_back(std::move(listener));
    }
}

void AsyncOperation::Complete() {
    if (done) return;
    done = true;
    currentProgress = 1;
    // With done set and the list moved out, a listener added during a callback cannot disturb this
    // loop.
    auto listeners = std::move(completedListeners);
    completedListeners.clear();
    for (auto& listener : listeners) listener(*this);
}

}  // namespace Engine
