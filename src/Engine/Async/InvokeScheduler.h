#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Behaviour;
struct TimeState;

// The delayed calls of behaviours (Invoke, InvokeRepeating), run once per
// frame after the routines and tasks, in scaled time. Owned by the Runtime.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : time(time) {}

    std::uint64_t Add(Behaviour& owner, std::function<void()> call, double delay, double period);
    void Cancel(std::uint64_t id);
    void CancelAll(Behaviour& owner);
    bool IsPending(std::uint64_t id) const;

    void Tick();
    std::size_t pendingCount() const;

private:
    struct Entry {
        std::uint64_t id;
        Behaviour* owner;
        double due;
        double period;  // 0: once
        std::function<void()> call;
        bool dead = false;
    };
    Entry* Find(std::uint64_t id);

    const TimeState& time;
    std::vector<Entry> entries;
    std::vector<Entry> incoming;  // added while Tick runs
    std::uint64_t lastId = 0;
    bool ticking = false;
};

}  // namespace Engine
