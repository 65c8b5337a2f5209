#pragma once

#include <memory>

#include "Engine/Async/CancellationToken.h"

namespace Engine {

// Cancels the tokens it hands out. Copies share one state.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Cancelled when this source is, or when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const CancellationToken& second);

    CancellationToken Token() const { return CancellationToken(state); }
    void Cancel() { state->canceled = true; }
    bool IsCancellationRequested() const { return state->IsCanceled(); }

private:
    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace Engine
