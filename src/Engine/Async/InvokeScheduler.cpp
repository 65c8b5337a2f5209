/*
 * Keeps delayed calls in a list and runs the due ones on each Tick. Cancelling only marks an entry
 * dead and lowers its owner's count, so a call may cancel itself or others while the list is being
 * walked. Calls added during a Tick collect in a second list; dead entries are erased and the
 * lists merged after the loop.
 */
#include "Engine/Async/InvokeScheduler.h"

#include <exception>

#include "Engine/Core/Behaviour.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"

namespace Engine {

std::uint64_t InvokeScheduler::Add(Behaviour& owner, std::function<void()> call, double delay, double period) {
    Entry entry{++lastId, &owner, time.time + delay, period, std::move(call)};
    owner.invokeCount += 1;
    (ticking ? incoming : entries).push_back(std::move(entry));
    return lastId;
}

InvokeScheduler::Entry* InvokeScheduler::Find(std::uint64_t id) {
    for (auto* list : {&entries, &incoming}) {
        for (Entry& entry : *list) {
            if (entry.id == id && !entry.dead) return &entry;
        }
    }
    return nullptr;
}

void InvokeScheduler::Cancel(std::uint64_t id) {
    if (Entry* entry = Find(id)) {
        entry->dead = true;
        entry->owner->invokeCount -= 1;
    }
}

void InvokeScheduler::CancelAll(Behaviour& owner) {
    for (auto* list : {&entries, &incoming}) {
        for (Entry& entry : *list) {
            if (entry.owner != &owner || entry.dead) continue;
            entry.dead = true;
            owner.invokeCount -= 1;
        }
    }
}

// Find changes nothing itself, so the cast only spares a const twin of it.
bool InvokeScheduler::IsPending(std::uint64_t id) const { return const_cast<InvokeScheduler*>(this)->Find(id) != nullptr; }

void InvokeScheduler::Tick() {
    ticking = true;
    const double now = time.time + TimeState::EPSILON;
    // Entries do not move while their calls run: new ones wait in incoming.
    for (Entry& entry : entries) {
        if (entry.dead || entry.due > now) continue;
        if (entry.period > 0) {
            // Advances from the old due time, so late frames cause no drift. With due 1.0 and
            // period 0.5 at time 3.0, the call runs once now, becomes due at 1.5 and runs again
            // next Tick, catching up one call at a time.
            entry.due += entry.period;
        } else {
            // Retired before the call, so a Cancel from inside it finds nothing and cannot lower
            // the count twice.
            entry.dead = true;
            entry.owner->invokeCount -= 1;
        }
        try {
            entry.call();
        } catch (const std::exception& error) {
            Log::Error(std::string("[Engine] A delayed call failed: ") + error.what());
        } catch (...) {
            Log::Error("[Engine] A delayed call failed");
        }
    }
    ticking = false;
    std::erase_if(entries, [](const Entry& e) { return e.dead; });
    for (Entry& entry : incoming) {
        if (!entry.dead) entries.push_back(std::move(entry));
    }
    incoming.clear();
}

std::size_t InvokeScheduler::pendingCount() const {
    std::size_t count = 0;
    for (const auto* list : {&entries, &incoming}) {
        for (const Entry& entry : *list) count += entry.dead ? 0 : 1;
    }
    return count;
}

}  // namespace Engine
