// numbora-check's count: 100 entries against 32767 draws (the most a results file holds) in the
// fast form, the records' own matching draw by draw over the same, and the whole command.
#include "bench/support/random_draws.h"
#include "records/entries.h"
#include "tools/check_command.h"
#include "tools/check_tally.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace numbora {
namespace {

std::vector<TEntryNumbers> RandomEntries(std::size_t count) {
    std::mt19937 random(49);
    std::array<std::int16_t, 49> pool;
    std::iota(pool.begin(), pool.end(), std::int16_t{1});
    std::set<TEntryNumbers> entries;
    while (entries.size() < count) {
        std::shuffle(pool.begin(), pool.end(), random);
        TEntryNumbers entry{};
        std::copy_n(pool.begin(), entry.size(), entry.begin());
        std::sort(entry.begin(), entry.end());
        entries.insert(entry);
    }
    return {entries.begin(), entries.end()};
}

void BM_CheckEntries(benchmark::State& state) {
    const std::vector<TResultNumbers> draws = bench::RandomDraws(state.range(0));
    const std::vector<TEntryNumbers> entries = RandomEntries(100);
    for (auto _ : state) {
        TCheckTally tally = CheckEntries(entries, draws);
        benchmark::DoNotOptimize(tally.Counts.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 100);
}

void BM_CheckEntriesNaive(benchmark::State& state) {
    const std::vector<TResultNumbers> draws = bench::RandomDraws(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "numbora-check-bench.ent";
    {
        std::ofstream out(file, std::ios::binary);
        for (const TEntryNumbers& entry : RandomEntries(100)) {
            for (std::size_t i = 0; i < entry.size(); ++i) {
                out << entry[i] << (i + 1 < entry.size() ? "," : "\r\n");
            }
        }
    }
    const TEntries entries(nullptr, file.c_str(), nullptr, false);
    std::filesystem::remove(file);
    for (auto _ : state) {
        TCheckTally tally = CheckEntriesNaive(entries, draws);
        benchmark::DoNotOptimize(tally.Counts.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 100);
}

// The whole command as a user runs it, the reading of both files included.
void BM_CheckCommand(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string results = (dir / "numbora-check-bench.lot").string();
    const std::string entries = (dir / "numbora-check-bench-command.ent").string();
    {
        std::ofstream out(results, std::ios::binary);
        int day = 0;
        for (const TResultNumbers& draw : bench::RandomDraws(state.range(0))) {
            // One draw a day from 1/1/1970 on: dates need not be Saturdays to be read.
            const int year = 1970 + day / 336;
            const int month = day / 28 % 12 + 1;
            const int dayOfMonth = day % 28 + 1;
            ++day;
            out << dayOfMonth << '/' << month << '/' << year;
            for (std::int16_t number : draw) {
                out << ',' << number;
            }
            out << "\r\n";
        }
        std::ofstream entryOut(entries, std::ios::binary);
        for (const TEntryNumbers& entry : RandomEntries(100)) {
            for (std::size_t i = 0; i < entry.size(); ++i) {
                entryOut << entry[i] << (i + 1 < entry.size() ? "," : "\r\n");
            }
        }
    }
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunCheckCommand({entries, results}, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str().data());
    }
    std::filesystem::remove(results);
    std::filesystem::remove(entries);
}

BENCHMARK(BM_CheckEntries)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckEntriesNaive)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckCommand)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace numbora
