#pragma once

// The benchmarks' history and entries as files in a folder of the run's own, written as the
// records write them, for the tools' whole runs.

#include "records/entry.h"
#include "tests/support/fair_draws.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace numbora::bench {

// Fair draws, the same every run.
inline std::vector<TResultNumbers> RandomDraws(std::int64_t count) {
    std::mt19937 random(1994);
    return test::RandomDraws(random, static_cast<std::size_t>(count));
}

// Distinct entries, the same every run: the six winning numbers of fair draws.
inline std::vector<TEntryNumbers> RandomEntries(std::size_t count) {
    std::mt19937 random(49);
    std::set<TEntryNumbers> entries;
    while (entries.size() < count) {
        const TResultNumbers draw = test::RandomDraw(random);
        TEntryNumbers entry{};
        std::copy_n(draw.begin(), entry.size(), entry.begin());
        entries.insert(entry);
    }
    return {entries.begin(), entries.end()};
}

// RandomDraws(count) as a results file, one draw a day from 1/1/1970 on (dates need not be
// Saturdays to be read); returns its path.
inline std::string WriteResultsFile(const test::TTempDir& dir, const std::string& name,
                                    std::int64_t count) {
    const std::string path = dir.Path(name);
    std::ofstream out(path, std::ios::binary);
    int day = 0;
    for (const TResultNumbers& draw : RandomDraws(count)) {
        out << day % 28 + 1 << '/' << day / 28 % 12 + 1 << '/' << 1970 + day / 336;
        ++day;
        for (std::int16_t number : draw) {
            out << ',' << number;
        }
        out << "\r\n";
    }
    return path;
}

// The entries as an entries file; returns its path.
inline std::string WriteEntriesFile(const test::TTempDir& dir, const std::string& name,
                                    const std::vector<TEntryNumbers>& entries) {
    const std::string path = dir.Path(name);
    std::ofstream out(path, std::ios::binary);
    for (const TEntryNumbers& entry : entries) {
        for (std::size_t i = 0; i < entry.size(); ++i) {
            out << entry[i] << (i + 1 < entry.size() ? "," : "\r\n");
        }
    }
    return path;
}

} // namespace numbora::bench
