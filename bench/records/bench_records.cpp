// Reading and saving results files of 1,000 to 32,767 draws, in date order, in reverse
// order and in random order; reading entries files and checking them against a draw. Each
// reading is set beside a minimal reader of the same files (BM_...Minimal): what the
// machine does when nothing but the format's rules is checked.

#include "records/entries.h"
#include "records/record_text.h"
#include "records/results.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace numbora;

namespace {

using TBenchDir = test::TTempDir; // a directory of its own, removed afterwards

// Measures how fast results and entries files are read, saved and matched, and sets the reading
// beside hand-written readers of the same format. The generators make file contents from fixed
// seeds, so both kinds of reader get the same records for the same count and order. Each benchmark
// writes its file into one shared temporary directory before its timed loop starts. The minimal
// readers load the whole file, split it into lines, parse each line in place and sort only if the
// records did not arrive in strictly ascending order. main registers everything at run time, then
// runs it.
const TBenchDir& Dir() {
    static const TBenchDir dir;
    return dir;
}

// `count` draws on consecutive days from 1 January 1970, with varied numbers.
std::vector<std::string> ResultLines(int count) {
    // One generator runs through all the lines, so the draws differ from each other but repeat
    // from run to run. Taking the first seven of a shuffled pool rules out duplicates within a
    // draw, and leaves the numbers unsorted for the reader to order.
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
        date.NextDay();
    }
    return lines;
}

enum class TOrder { Date, Reverse, Random };

std::string ResultsFile(int count, TOrder order) {
    std::vector<std::string> lines = ResultLines(count);
    if (order == TOrder::Reverse) {
        std::reverse(lines.begin(), lines.end());
    } else if (order == TOrder::Random) {
        // A seed of its own, applied to the same lines as the other orders: the three files differ
        // only in the sequence of their lines.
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
            // SkipWithError does not leave a range-based loop by itself, so the break is needed.
            state.SkipWithError("not every result was read");
            break;
        }
        benchmark::DoNotOptimize(results.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void SaveResults(benchmark::State& state, int count) {
    std::string path = Dir().Write("save.lot", ResultsFile(count, TOrder::Date));
    // Loaded once, before the loop, so that only the saving is timed.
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
        // Place `at` is full at 49 - (5 - at), that is 49 for the last and 48 for the one before.
        // From 1,2,3,4,48,49 `at` falls to 3, 4 becomes 5 and the rest follow as 6 and 7. Nothing
        // stops `at` at zero, so `count` must stay below 13,983,816, the number of all such sets.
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
        // Among the first 32767 sets each one starts with 1,2 and then 3, 4 or 5, so every entry
        // shares at least three numbers with this draw, and no entry is a plain miss.
        TWinningEntries outcome = entries.MatchAgainstResult("19/11/1994", {1, 2, 3, 4, 5, 6, 7});
        benchmark::DoNotOptimize(outcome.MatchCounts);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// --- The minimal readers -------------------------------------------------------------------
// They read the file into one string and each line with one search for its end, take the
// digits of every field, check what the records check (a real date from 1970 on, numbers
// from 1 to 49 and all different, no date or entry twice) and keep the records in order.
// They show no messages and know no other spelling of a line than the program's own.

std::string ReadWhole(const std::string& path) {
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened reads as empty. The readers then count 0 records, which the
    // benchmarks report as an error.
    if (fd < 0) {
        return content;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    content.resize(static_cast<size_t>(size));
    size_t filled = 0;
    // read may deliver less than was asked for, so it is repeated from where it stopped. If it
    // ends early, the resize below cuts off the part that was never filled.
    while (filled < content.size()) {
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    ::close(fd);
    return content;
}

// Calls `line(begin, end)` for each line, without its CR LF.
template <typename F> void MinimalLines(const std::string& content, F&& line) {
    const char* at = content.data();
    const char* const end = at + content.size();
    while (at < end) {
        const char* next = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* stop = next != nullptr ? next : end;
        // The test `stop > at` keeps an empty line from looking at the byte before its start. A
        // last line without a line feed is still passed on, with `stop` at the end of the content.
        line(at, stop > at && stop[-1] == '\r' ? stop - 1 : stop);
        at = next != nullptr ? next + 1 : end;
    }
}

// Digits up to a character that is none; false when there is none or more than four.
bool MinimalNumber(const char*& at, const char* end, int& value) {
    value = 0;
    const char* start = at;
    // At most five digits are taken, which keeps the value well inside an int. A sixth stays at
    // `at`, where the caller finds it instead of a separator or the end and refuses the line.
    while (at < end && *at >= '0' && *at <= '9' && at - start < 5) {
        value = value * 10 + (*at++ - '0');
    }
    return at > start;
}

// Six or seven numbers from 1 to 49, all different, each after a comma except the first
// when `first` is set.
bool MinimalNumbers(const char*& at, const char* end, int16_t* numbers, int count, bool first) {
    uint64_t seen = 0;
    for (int i = 0; i < count; ++i) {
        if (!(first && i == 0) && (at == end || *at++ != ',')) {
            return false;
        }
        int value = 0;
        // Bit n of `seen` stands for the number n: a 7 sets bit 7, and a second 7 finds it set.
        // The range is tested first because shifting a 64-bit value by 64 or more is undefined.
        if (!MinimalNumber(at, end, value) || value < 1 || value > 49 || (seen >> value & 1) != 0) {
            return false;
        }
        seen |= uint64_t{1} << value;
        numbers[i] = static_cast<int16_t>(value);
    }
    // Text left over after the last number makes the line invalid.
    return at == end;
}

struct TMinimalResult {
    // Packed with the year in the highest bits, so that comparing two integers compares two dates.
    uint32_t Date; // year, month, day
    int16_t Numbers[7];
    bool operator<(const TMinimalResult& other) const { return Date < other.Date; }
};

size_t ReadResultsMinimal(const std::string& path) {
    const std::string content = ReadWhole(path);
    std::vector<TMinimalResult> results;
    // One more than the line feeds, for a last line that has none. The limit of 32767 applies to
    // the memory set aside, not to the number of records.
    results.reserve(static_cast<size_t>(
        std::min<std::ptrdiff_t>(std::count(content.begin(), content.end(), '\n') + 1, 32767)));
    bool ascending = true;
    MinimalLines(content, [&](const char* at, const char* end) {
        int day = 0, month = 0, year = 0;
        if (!MinimalNumber(at, end, day) || at == end || *at++ != '/' ||
            !MinimalNumber(at, end, month) || at == end || *at++ != '/' ||
            !MinimalNumber(at, end, year) || at == end) {
            return;
        }
        const TDrawDate date(static_cast<int8_t>(day), static_cast<int8_t>(month),
                             static_cast<int16_t>(year));
        TMinimalResult result{};
        // Day and month are tested as the ints that were parsed, because the casts above can wrap:
        // 257 becomes 1 as an int8_t and would pass for a real day.
        if (day > 31 || month > 12 || !date.IsValid() ||
            !MinimalNumbers(at, end, result.Numbers, 7, false)) {
            return;
        }
        SortSix(result.Numbers);
        // Five bits hold the day and four the month. 19/11/1994 gives 1994 * 512 + 11 * 32 + 19 =
        // 1021299.
        result.Date = static_cast<uint32_t>(year) << 9 | static_cast<uint32_t>(month) << 5 |
                      static_cast<uint32_t>(day);
        // The comparison is strict, so a repeated date also clears the flag and sends the list
        // through the branch that drops duplicates. Once false it stays false.
        ascending = ascending && (results.empty() || results.back() < result);
        results.push_back(result);
    });
    if (!ascending) {
        // Ordered, and the second of two equal dates dropped.
        std::stable_sort(results.begin(), results.end());
        // unique compares neighbours only, hence the sort before it. It keeps the first of equal
        // dates, and as the sort is stable, that is the one that came first in the file.
        results.erase(std::unique(results.begin(), results.end(),
                                  [](const TMinimalResult& a, const TMinimalResult& b) {
                                      return a.Date == b.Date;
                                  }),
                      results.end());
    }
    return results.size();
}

size_t ReadEntriesMinimal(const std::string& path) {
    const std::string content = ReadWhole(path);
    std::vector<std::array<int16_t, 6>> entries;
    entries.reserve(static_cast<size_t>(
        std::min<std::ptrdiff_t>(std::count(content.begin(), content.end(), '\n') + 1, 32767)));
    bool ascending = true;
    MinimalLines(content, [&](const char* at, const char* end) {
        std::array<int16_t, 6> entry{};
        if (!MinimalNumbers(at, end, entry.data(), 6, true)) {
            return;
        }
        // Sorted before any comparison, so that 6,5,4,3,2,1 and 1,2,3,4,5,6 count as the same
        // entry. The arrays then compare place by place from the first number.
        SortSix(entry.data());
        ascending = ascending && (entries.empty() || entries.back() < entry);
        entries.push_back(entry);
    });
    if (!ascending) {
        std::stable_sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    }
    return entries.size();
}

void ReadResultsMinimalBench(benchmark::State& state, int count, TOrder order) {
    std::string path = Dir().Write("minimal.lot", ResultsFile(count, order));
    for (auto _ : state) {
        // The generated lines are all valid and distinct, so any other count means that the reader
        // refused or dropped one.
        if (ReadResultsMinimal(path) != static_cast<size_t>(count)) {
            state.SkipWithError("not every result was read");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void ReadEntriesMinimalBench(benchmark::State& state, int count) {
    std::string path = Dir().Write("minimal.ent", EntriesFile(count));
    for (auto _ : state) {
        if (ReadEntriesMinimal(path) != static_cast<size_t>(count)) {
            state.SkipWithError("not every entry was read");
            break;
        }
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
            // The values after the function are passed to it behind the state on each call. Order
            // and count are part of the name, as in BM_ReadResults/date/1000, so a filter can
            // select a single case.
            benchmark::RegisterBenchmark(
                ("BM_ReadResults/" + std::string(order.Name) + "/" + std::to_string(count)).c_str(),
                ReadResults, count, order.Order)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const auto& order : orders) {
        benchmark::RegisterBenchmark(
            ("BM_ReadResultsMinimal/" + std::string(order.Name) + "/32767").c_str(),
            ReadResultsMinimalBench, 32767, order.Order)
            ->Unit(benchmark::kMillisecond);
    }
    for (int count : {1000, 10000, 32767}) {
        benchmark::RegisterBenchmark(("BM_SaveResults/" + std::to_string(count)).c_str(),
                                     SaveResults, count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ReadEntries/random/32767", ReadEntries, 32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReadEntriesMinimal/random/32767", ReadEntriesMinimalBench,
                                 32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CheckEntries/32767", MatchEntries, 32767)
        ->Unit(benchmark::kMillisecond);
    // Reads the library's own options, such as the filter, so it has to come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
