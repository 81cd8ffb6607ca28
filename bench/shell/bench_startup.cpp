// The program's start-up as it runs after Qt's own: the frame with its menu and icon is made
// and shown, and its first paint runs the start-up sequence (loading notice, configuration,
// results and entries files, recalculation) to its end; then it is closed. Once without a
// results file, once on the largest results file the program keeps. Runs on the offscreen
// platform unless told otherwise.

#include "platform/app_setup.h"
#include "platform/resource_ids.h"
#include "records/draw_date.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/support/fair_draws.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <string>

using namespace numbora;

namespace {

// `count` fair draws on the days up to 31/12/2084, oldest first.
std::string DrawsFile(int count) {
    std::mt19937 random(1994);
    const std::vector<TResultNumbers> draws = test::RandomDraws(random, static_cast<size_t>(count));
    std::vector<std::string> lines(draws.size());
    TDrawDate date(31, 12, 2084);
    for (size_t i = draws.size(); i-- > 0; date.PreviousDay()) {
        std::string& line = lines[i];
        line = date.Format(TDateForm::PaddedForm);
        for (int16_t number : draws[i]) {
            line += ',' + std::to_string(number);
        }
        line += "\r\n";
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

// Starts the program in `dir` as main() does, until its start-up sequence has ended, and
// closes it.
void StartUpOnce(benchmark::State& state) {
    auto frame = std::make_unique<TNumboraFrame>();
    frame->AssignMenu(MenuMain);
    frame->AssignIcon(IconMain);
    frame->SetupWindow();
    bool finished = false;
    QObject::connect(frame->Client(), &TNumbora::StartupFinished, [&finished] { finished = true; });
    frame->showNormal();
    QElapsedTimer waited;
    waited.start();
    while (!finished && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (!finished) {
        state.SkipWithError("the start-up never ended");
    }
}

// `draws` 0: the configuration names no results file.
void BM_StartUp(benchmark::State& state) {
    const int draws = static_cast<int>(state.range(0));
    const test::TTempDir dir;
    std::string settings = "[Numbora]\r\nCalculationMode=0\r\n";
    if (draws > 0) {
        settings += "ResultFile0=" + dir.Write("DRAWS.LOT", DrawsFile(draws)) + "\r\n";
    }
    dir.Write("NUMBORA.INI", settings);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir().string()));
    for (auto _ : state) {
        StartUpOnce(state);
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(3621)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
