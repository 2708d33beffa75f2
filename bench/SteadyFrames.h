// The measuring loop that the frame benchmarks share: warm the scene up, then step it once an
// iteration and report the heap allocations of a steady frame.
#pragma once

#include <benchmark/benchmark.h>

#include "Allocations.h"

namespace lodestep {

template <class Scene>
void StepSteadily(benchmark::State& state, Scene& scene, int warmUpFrames) {
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        scene.Step();
    }
    const size_t before = AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        scene.Step();
    }
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

// What the last frame handed to SDL.
template <class Frame>
void ReportDrawing(benchmark::State& state, const Frame& frame) {
    state.counters["draw_calls"] = frame.DrawCallCount();
    const size_t quads = frame.Vertices().size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
}

}  // namespace lodestep
