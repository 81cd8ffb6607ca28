// Reading and saving results files of 1,000 to 32,767 draws, in date order, in reverse
// order and in random order; reading entries files and checking them against a draw.

#include "records/entries.h"
#include "records/results.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace numbora;

namespace {

using TBenchDir = test::TTempDir; // a directory of its own, removed afterwards

const TBenchDir& Dir() {
    static const TBenchDir dir;
    return dir;
}

void NextDay(TDrawDate& date) {
    if (date.Day < date.DaysInMonth()) {
        ++date.Day;
    } else if (date.Month < 12) {
        date.Day = 1;
        ++date.Month;
    } else {
        date = TDrawDate(1, 1, static_cast<int16_t>(date.Year + 1));
    }
}

// `count` draws on consecutive days from 1 January 1970, with varied numbers.
std::vector<std::string> ResultLines(int count) {
    std::mt19937 random(12345);
    std::vector<std::string> lines;
    TDrawDate date(1, 1, 1970);
    for (int i = 0; i < count; ++i) {
        std::vector<int> pool(49);
        for (int n = 0; n < 49; ++n) {
            pool[static_cast<size_t>(n)] = n + 1;
        }
        std::shuffle(pool.begin(), pool.end(), random);
        std::string line = date.Format(TDateForm::ShortForm);
        for (int n = 0; n < 7; ++n) {
            line += ',';
            line += std::to_string(pool[static_cast<size_t>(n)]);
        }
        lines.push_back(line + "\r\n");
        NextDay(date);
    }
    return lines;
}

enum class TOrder { Date, Reverse, Random };

std::string ResultsFile(int count, TOrder order) {
    std::vector<std::string> lines = ResultLines(count);
    if (order == TOrder::Reverse) {
        std::reverse(lines.begin(), lines.end());
    } else if (order == TOrder::Random) {
        std::shuffle(lines.begin(), lines.end(), std::mt19937(54321));
    }
    std::string content;
    for (const std::string& line : lines) {
        content += line;
    }
    return content;
}

void ReadResults(benchmark::State& state, int count, TOrder order) {
    std::string path = Dir().Write("read.lot", ResultsFile(count, order));
    for (auto _ : state) {
        TResults results(nullptr, path.c_str(), false);
        if (results.GetCount() != count) {
            state.SkipWithError("not every result was read");
            break;
        }
        benchmark::DoNotOptimize(results.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void SaveResults(benchmark::State& state, int count) {
    std::string path = Dir().Write("save.lot", ResultsFile(count, TOrder::Date));
    TResults results(nullptr, path.c_str(), false);
    for (auto _ : state) {
        if (!results.Save(nullptr)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The first `count` entries of six from 49, in random order.
std::string EntriesFile(int count) {
    std::vector<std::string> lines;
    std::array<int, 6> numbers{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (size_t j = 0; j < 6; ++j) {
            if (j > 0) {
                line += ',';
            }
            line += std::to_string(numbers[j]);
        }
        lines.push_back(line + "\r\n");
        int at = 5;
        while (numbers[static_cast<size_t>(at)] == 49 - (5 - at)) {
            --at;
        }
        ++numbers[static_cast<size_t>(at)];
        for (int k = at + 1; k < 6; ++k) {
            numbers[static_cast<size_t>(k)] = numbers[static_cast<size_t>(k - 1)] + 1;
        }
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(777));
    std::string content;
    for (const std::string& line : lines) {
        content += line;
    }
    return content;
}

void ReadEntries(benchmark::State& state, int count) {
    std::string path = Dir().Write("read.ent", EntriesFile(count));
    for (auto _ : state) {
        TEntries entries(nullptr, path.c_str(), nullptr, false);
        benchmark::DoNotOptimize(entries.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void MatchEntries(benchmark::State& state, int count) {
    std::string path = Dir().Write("match.ent", EntriesFile(count));
    TEntries entries(nullptr, path.c_str(), nullptr, false);
    for (auto _ : state) {
        TWinningEntries outcome = entries.MatchAgainstResult("19/11/1994", {1, 2, 3, 4, 5, 6, 7});
        benchmark::DoNotOptimize(outcome.MatchCounts);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

int main(int argc, char** argv) {
    const struct {
        const char* Name;
        TOrder Order;
    } orders[] = {{"date", TOrder::Date}, {"reverse", TOrder::Reverse}, {"random", TOrder::Random}};
    for (int count : {1000, 10000, 32767}) {
        for (const auto& order : orders) {
            benchmark::RegisterBenchmark(
                ("BM_ReadResults/" + std::string(order.Name) + "/" + std::to_string(count)).c_str(),
                ReadResults, count, order.Order)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (int count : {1000, 10000, 32767}) {
        benchmark::RegisterBenchmark(("BM_SaveResults/" + std::to_string(count)).c_str(),
                                     SaveResults, count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ReadEntries/random/32767", ReadEntries, 32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CheckEntries/32767", MatchEntries, 32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
