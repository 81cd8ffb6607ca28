// The winning entries dialog set up for 1,000 to 32,767 entries (every seventh a winner):
// the dialog is built, filled and shown, then closed. Runs on the offscreen platform.

#include "records/entry.h"
#include "widgets/win/winning_entry_dialog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace numbora;

namespace {

TWinningEntries Outcome(int entries) {
    TWinningEntries outcome;
    outcome.ResultDateText = "20/12/2026";
    outcome.ResultNumbers = {1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < entries; ++i) {
        const auto matches = static_cast<int16_t>(i % 7 == 0 ? 3 : i % 3);
        outcome.Wins.emplace_back(TEntryNumbers{1, 2, 3, 40, 41, 42}, matches, int16_t{0});
        ++outcome.MatchCounts[static_cast<size_t>(matches)];
    }
    return outcome;
}

void WinningEntriesDialogOpens(benchmark::State& state) {
    const TWinningEntries outcome = Outcome(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TWinningEntryDialog dialog(nullptr, outcome);
        dialog.Create(); // set-up and show, as the modal run does first
        QApplication::processEvents();
        dialog.CloseWindow(2);
    }
}
BENCHMARK(WinningEntriesDialogOpens)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
