// numbora-import as a user runs it, in-process, from a file on disk: a history of one 60 MB
// line (refused as soon as its row passes 64 KB, so that it costs neither time nor memory).
#include "tools/import_command.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace numbora {
namespace {

// A directory of its own, removed afterwards.
class TBenchDir {
public:
    TBenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "numbora-bench-XXXXXX");
        Root = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TBenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    TBenchDir(const TBenchDir&) = delete;
    TBenchDir& operator=(const TBenchDir&) = delete;

    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = (Root / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Path(const std::string& name) const { return (Root / name).string(); }

private:
    std::filesystem::path Root;
};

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
