/*
 * Keeps the list's capacity and change counter in step with its entries, since both are saved with
 * them. Adding and clearing each advance the counter by one.
 */
#include "Foundation/Analytics/LocalEvents/LocalGameEvent.h"

#include <limits>

namespace Ondara::Analytics {

namespace {
// The counter wraps as the platform's unchecked arithmetic does.
std::int32_t Next(std::int32_t version) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1u); }
}  // namespace

void LocalGameEventList::Add(LocalGameEvent entry) {
    if (static_cast<std::int64_t>(entries.size()) >= capacity) {
        // Grows only when full: the fifth entry takes the capacity from 4 to 8. Above half the
        // 32-bit maximum, doubling would overflow, so it stops at the maximum.
        capacity = capacity == 0 ? 4 : (capacity > std::numeric_limits<std::int32_t>::max() / 2
                                            ? std::numeric_limits<std::int32_t>::max()
                                            : capacity * 2);
    }
    entries.push_back(std::move(entry));
    version = Next(version);
}

void LocalGameEventList::Clear() {
    entries.clear();
    version = Next(version);
}

}  // namespace Ondara::Analytics
