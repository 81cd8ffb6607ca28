// Prediction in every mode and the two forms of the pair scoring, for 100, 3000 and 32767
// results (32767 is the most a results file can hold).
#include "engine/pair_scores.h"
#include "engine/prediction.h"
#include "engine/random_generator.h"
#include "tests/support/fair_draws.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace numbora {
namespace {

// Times the engine on generated draws: RunPrediction serves one benchmark for each calculation
// mode, RunPairScores one for each form of the pair scoring. Both helpers make their draws from a
// fixed seed before the timed loop and reuse one pair score table in all its passes. The argument
// of a registration is the number of draws, and it is also handed to the library as N for its fit
// of time against size. The generator used for predicting is seeded once before the loop, so its
// state carries over from pass to pass.
void RunPrediction(benchmark::State& state, std::int16_t mode) {
    std::mt19937 drawing(1994); // the same draws every run
    const std::vector<TResultNumbers> results =
        test::RandomDraws(drawing, static_cast<std::size_t>(state.range(0)));
    const TEngineInput input{results, DefaultWeights, mode, true};
    TRandomGenerator random(7);
    TPairScoreTable pairScore;
    std::array<std::int16_t, WinningCount> prediction{};
    for (auto _ : state) {
        CalculatePrediction(input, pairScore, prediction, random);
        // The two calls make the compiler treat the prediction as used and memory as changed, so
        // that it cannot drop work whose outcome nothing here reads.
        benchmark::DoNotOptimize(prediction);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_MarkovPrediction(benchmark::State& state) {
    RunPrediction(state, CalculationModeMarkov);
}
void BM_MostFrequentPrediction(benchmark::State& state) {
    RunPrediction(state, CalculationModeMostFrequent);
}
void BM_LeastFrequentPrediction(benchmark::State& state) {
    RunPrediction(state, CalculationModeLeastFrequent);
}
void BM_RandomPrediction(benchmark::State& state) {
    RunPrediction(state, CalculationModeRandom);
}

// The scoring function is a template argument, so both forms run through the same loop on the same
// draws and the call target is known at compile time.
template <void (*Scoring)(TResultList, const TWeights&, TPairScoreTable&)>
void RunPairScores(benchmark::State& state) {
    std::mt19937 drawing(1994); // the same draws every run
    const std::vector<TResultNumbers> results =
        test::RandomDraws(drawing, static_cast<std::size_t>(state.range(0)));
    TPairScoreTable pairScore;
    for (auto _ : state) {
        Scoring(results, DefaultWeights, pairScore);
        benchmark::DoNotOptimize(pairScore);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_PairScoresLiteral(benchmark::State& state) {
    RunPairScores<&CalculatePairScoresLiteral>(state);
}
void BM_PairScoresFast(benchmark::State& state) {
    RunPairScores<&CalculatePairScores>(state);
}

// Complexity(oN) fits the measured times to a multiple of N, the value given to SetComplexityN.
// The line that uses the macro supplies the closing semicolon.
#define NUMBORA_RESULT_COUNTS(bm)                                                                  \
    BENCHMARK(bm)                                                                                  \
        ->Arg(100)                                                                                 \
        ->Arg(3000)                                                                                \
        ->Arg(32767)                                                                               \
        ->Complexity(benchmark::oN)                                                                \
        ->Unit(benchmark::kMicrosecond)

NUMBORA_RESULT_COUNTS(BM_MarkovPrediction);
NUMBORA_RESULT_COUNTS(BM_MostFrequentPrediction);
NUMBORA_RESULT_COUNTS(BM_LeastFrequentPrediction);
// The random mode does not read the results: its cost stays flat.
BENCHMARK(BM_RandomPrediction)->Arg(100)->Arg(3000)->Arg(32767)->Unit(benchmark::kMicrosecond);
NUMBORA_RESULT_COUNTS(BM_PairScoresLiteral);
NUMBORA_RESULT_COUNTS(BM_PairScoresFast);

} // namespace
} // namespace numbora
