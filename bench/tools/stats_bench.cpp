// numbora-stats' figures, every section and test, over 32767 draws (the most a results file
// holds), with and without the bonus.
#include "bench/support/random_draws.h"
#include "tools/stats_figures.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace numbora {
namespace {

void BM_Statistics(benchmark::State& state) {
    const std::vector<TResultNumbers> draws = bench::RandomDraws(state.range(0));
    const bool bonus = state.range(1) != 0;
    for (auto _ : state) {
        TStatsFigures figures = ComputeStatistics(draws, bonus);
        benchmark::DoNotOptimize(figures.Counts.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Statistics)
    ->Args({32767, 0})
    ->Args({32767, 1})
    ->ArgNames({"draws", "bonus"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace numbora
