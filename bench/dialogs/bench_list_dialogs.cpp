// Opening the results list and the entries list on 1,000 to 32,767 records: the dialog is
// built, filled and painted once, then closed. Runs on the offscreen platform unless told
// otherwise.

#include "dialogs/list_entries_dialog.h"
#include "dialogs/list_results_dialog.h"
#include "records/entries.h"
#include "records/results.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

using namespace numbora;

namespace {

// Times how long two list dialogs take to open on a given number of records. Each benchmark builds
// its records as text, writes them to a temporary directory that all calls share and loads them,
// all before the timed loop. Every pass then makes a new dialog on those same records, shows it,
// lets Qt handle the waiting events and closes it. Widgets need a QApplication, so main creates
// one before it runs the benchmarks.
std::string Write(const std::string& name, const std::string& content) {
    static const test::TTempDir dir;
    return dir.Write(name, content);
}

// `count` draws on consecutive days from 19/11/1994.
std::string DrawsFile(int count) {
    std::string text;
    int day = 19, month = 11, year = 1994;
    auto daysIn = [](int m, int y) {
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : days[m - 1];
    };
    char line[64];
    for (int i = 0; i < count; ++i) {
        // The six numbers always ascend and the last one, 8, is never among them: the first runs
        // from 1 to 7, the second from 10 to 14. For i = 0 the line is
        // 19/11/1994,1,10,20,30,40,45,8.
        std::snprintf(line, sizeof line, "%02d/%02d/%04d,%d,%d,%d,%d,%d,%d,%d\r\n", day, month,
                      year, 1 + i % 7, 10 + i % 5, 20, 30, 40, 45, 8);
        text += line;
        if (++day > daysIn(month, year)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return text;
}

// The first `count` sets of six numbers in ascending order.
std::string EntriesFile(int count) {
    std::string text;
    int n[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 6; ++k) {
            text += std::to_string(n[k]) + (k < 5 ? "," : "\r\n");
        }
        // The next set: raise the last place that can still go up, reset the ones after it.
        int k = 5;
        // Place k can go no higher than 44 + k, so that larger numbers still fit after it. From
        // 1,2,3,4,5,49 the last place is full, k drops to 4, 5 becomes 6 and the reset gives
        // 1,2,3,4,6,7.
        while (k >= 0 && n[k] == 44 + k) {
            --k;
        }
        if (k < 0) {
            break;
        }
        ++n[k];
        for (int m = k + 1; m < 6; ++m) {
            n[m] = n[m - 1] + 1;
        }
    }
    return text;
}

template <class TDialog> void OpenAndClose(TDialog& dialog) {
    dialog.show(); // set-up: the list is filled
    QApplication::processEvents();
    dialog.close();
}

void BM_OpenResultsList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TResults results(nullptr, Write("draws.lot", DrawsFile(count)).c_str(), false);
    TEntries entries(nullptr, nullptr, nullptr, false);
    // With fewer records loaded, the time and the item rate set below would not belong to `count`,
    // so the run ends with an error.
    if (results.GetCount() != count) {
        state.SkipWithError("the draws did not all load");
        return;
    }
    for (auto _ : state) {
        // Made inside the loop, so building and destroying the dialog are timed too.
        TListResultsDialog dialog(nullptr, &results, 115, &entries);
        OpenAndClose(dialog);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenResultsList)
    ->Arg(1000)
    ->Arg(3621)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

void BM_OpenEntriesList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TEntries entries(nullptr, Write("mine.ent", EntriesFile(count)).c_str(), nullptr, false);
    if (entries.GetCount() != count) {
        state.SkipWithError("the entries did not all load");
        return;
    }
    for (auto _ : state) {
        TListEntriesDialog dialog(nullptr, &entries, 115);
        OpenAndClose(dialog);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenEntriesList)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the QApplication is constructed, so the default must be
    // set before that. An empty variable counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
