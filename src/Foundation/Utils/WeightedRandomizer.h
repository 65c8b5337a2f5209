#pragma once

#include <vector>

#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"

// A random choice among items, each with the chance of its weight (zero or
// more, not checked) against the sum of all weights.
template <class T>
class WeightedRandomizer {
public:
    struct Entry {
        double AccumulatedWeight;
        T Item;
    };

    // Re-seeds the shared generator with the millisecond of the local clock.
    WeightedRandomizer() { Engine::Random::InitState(Engine::Clock::LocalNow().Millisecond()); }

    void AddEntry(T item, double weight) {
        accumulatedWeight += weight;
        entries.push_back(Entry{accumulatedWeight, std::move(item)});
    }

    // The first entry whose running sum reaches the draw: ties go to the earlier
    // entry, and a zero weight wins only standing first on a draw of exactly 0.
    // A default T when there are no entries.
    T GetRandom() const {
        const double r = accumulatedWeight * static_cast<double>(Engine::Random::value());
        for (const Entry& entry : entries) {
            if (entry.AccumulatedWeight >= r) return entry.Item;
        }
        return T{};
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
    double accumulatedWeight = 0;
};
