/*
 * Links sources by storing the given tokens' states as parents, which the new state consults
 * whenever it is asked.
 */
#include "Engine/Async/CancellationTokenSource.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first, const CancellationToken& second) {
    CancellationTokenSource linked;
    // A default token has no state, and a null parent would be dereferenced there.
    if (first.state) linked.state->parents.push_back(first.state);
    if (second.state) linked.state->parents.push_back(second.state);
    return linked;
}

}  // namespace Engine
