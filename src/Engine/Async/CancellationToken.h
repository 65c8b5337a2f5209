#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// Thrown by a cancelled wait. A forgotten task that ends with it is not an
// error: cancellation is how such tasks are meant to stop.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
struct CancellationState {
    bool canceled = false;
    std::vector<std::shared_ptr<const CancellationState>> parents;  // linked sources
    bool IsCanceled() const {
        if (canceled) return true;
        for (const auto& parent : parents) {
            if (parent->IsCanceled()) return true;
        }
        return false;
    }
};
}  // namespace Detail

// Observes a CancellationTokenSource. The default token can never be
// cancelled. Waits poll it once per frame. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state && state->IsCanceled(); }
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const Detail::CancellationState> state) : state(std::move(state)) {}
    std::shared_ptr<const Detail::CancellationState> state;
};

}  // namespace Engine
