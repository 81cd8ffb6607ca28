// numbora-import as a user runs it, in-process, from a file on disk: a history of one 60 MB
// line (refused as soon as its row passes 64 KB, so that it costs neither time nor memory).
#include "tests/support/temp_dir.h"
#include "tools/import_command.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace numbora {
namespace {

using TBenchDir = test::TTempDir; // a directory of its own, removed afterwards

void RunImportOf(benchmark::State& state, const std::string& history, const std::string& output,
                 int expected) {
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunImport({history, "-o", output}, out, err);
        if (status != expected) {
            state.SkipWithError(("exit status " + std::to_string(status)).c_str());
            break;
        }
        benchmark::DoNotOptimize(status);
    }
}

void BM_ImportOneLongLine(benchmark::State& state) {
    const TBenchDir dir;
    std::string line = "1994-11-19,1,2,3,4,5,6,7,";
    line.append(60u << 20, 'x');
    const std::string history = dir.Write("long.csv", line + "\n1994-11-26,1,2,3,4,5,6,7\n");
    line.clear();
    line.shrink_to_fit();
    RunImportOf(state, history, dir.Path("out.lot"), ImportSomeSkipped);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>((60u << 20) + 50));
}

BENCHMARK(BM_ImportOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace numbora
