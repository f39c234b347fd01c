// The benchmarks' timed loop that reports how many calls fit in one 60 Hz frame.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

template <typename F>
void PerFrame(benchmark::State& state, F call) {
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) call();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - t0;
  state.counters["per_frame"] = 0.0167 * static_cast<double>(state.iterations()) / spent.count();
}
