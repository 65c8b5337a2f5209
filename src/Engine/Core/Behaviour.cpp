/*
 * Passes a component's requests on to the runtime's schedulers and the object registry. The
 * component itself holds only flags, counts and a cancellation source created on demand. The stop,
 * cancel and query calls test the handle or count first, so with nothing to act on they never ask
 * for a runtime.
 */
#include "Engine/Core/Behaviour.h"

#include <stdexcept>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Behaviour::Behaviour() = default;

Behaviour::Behaviour(const Behaviour& other) : Object(other), isEnabled(other.isEnabled) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    // Before attachment, as in a component's constructor, there is no registry to tell, so only
    // the flag changes.
    if (owner == nullptr) {
        isEnabled = value;
        return;
    }
    owner->registry->SetEnabled(*this, value);
}

// Each base hook sets its own bit: a component that overrides only Update ends up with 1 | 4 = 5.
void Behaviour::FixedUpdate() { unusedHooks |= NO_FIXED_UPDATE; }
void Behaviour::Update() { unusedHooks |= NO_UPDATE; }
void Behaviour::LateUpdate() { unusedHooks |= NO_LATE_UPDATE; }

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    return Runtime::Require().coroutines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    if (handle.valid()) Runtime::Require().coroutines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (routineCount > 0) Runtime::Require().coroutines().StopAll(*this);
}

InvokeHandle Behaviour::Invoke(std::function<void()> call, float delaySeconds) {
    // An empty handle tells the caller that nothing was scheduled, since a destroyed behaviour
    // takes no new calls.
    if (destroyed) return {};
    return {Runtime::Require().invokes().Add(*this, std::move(call), delaySeconds, 0)};
}

InvokeHandle Behaviour::InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds) {
    // Written as a negation so that NaN is refused too. The test comes before the destroyed check,
    // so a bad period throws even on a destroyed behaviour.
    if (!(periodSeconds > 0)) throw std::invalid_argument("InvokeRepeating: the period must be greater than zero");
    if (destroyed) return {};
    return {Runtime::Require().invokes().Add(*this, std::move(call), delaySeconds, periodSeconds)};
}

void Behaviour::CancelInvoke() {
    if (invokeCount > 0) Runtime::Require().invokes().CancelAll(*this);
}

void Behaviour::CancelInvoke(InvokeHandle handle) {
    if (handle.valid() && invokeCount > 0) Runtime::Require().invokes().Cancel(handle.id);
}

bool Behaviour::IsInvoking() const { return invokeCount > 0; }

bool Behaviour::IsInvoking(InvokeHandle handle) const {
    return handle.valid() && invokeCount > 0 && Runtime::Require().invokes().IsPending(handle.id);
}

CancellationToken Behaviour::GetCancellationTokenOnDestroy() {
    if (!destroySource) {
        destroySource = std::make_shared<CancellationTokenSource>();
        // A first request after destruction gets a token that is already cancelled, so work tied
        // to it doesn't wait for a destruction that has passed.
        if (destroyed) destroySource->Cancel();
    }
    return destroySource->Token();
}

}  // namespace Engine
