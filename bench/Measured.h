#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

namespace Bench {

// The timed part of a benchmark, and under callgrind (started with
// --collect-atstart=no, see bench/instructions) the only part whose
// instructions are counted. Outside valgrind the counting calls do nothing.
class Measured {
public:
    explicit Measured(benchmark::State& state) : state(state) {}
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;
    ~Measured() { Stop(); }

    // Called first thing in each iteration of the timed loop.
    void Start() {
        if (counting) return;
        CALLGRIND_TOGGLE_COLLECT;
        counting = true;
    }
    // Work between Pause and Resume is neither timed nor counted.
    void Pause() {
        Stop();
        state.PauseTiming();
    }
    void Resume() {
        state.ResumeTiming();
        Start();
    }
    void Stop() {
        if (!counting) return;
        CALLGRIND_TOGGLE_COLLECT;
        counting = false;
    }

private:
    benchmark::State& state;
    bool counting = false;
};

}  // namespace Bench
