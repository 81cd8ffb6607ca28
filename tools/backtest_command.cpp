#include "tools/backtest_command.h"

#include "engine/random_generator.h"
#include "records/results.h"
#include "tools/console_message_boxes.h"
#include "tools/output_file.h"

#include <charconv>
#include <optional>

namespace numbora {
namespace {

constexpr const char* Program = "numbora-backtest";
constexpr int Failure = 2;

constexpr const char* Usage =
    "Usage: numbora-backtest RESULTS.LOT [--from N] [--weights 4,3,2,1,0] [--bonus] [--seed S]\n"
    "                        [--csv FILE] [--plot FILE.png]\n"
    "\n"
    "For every draw of RESULTS.LOT from the N-th on, works out what each calculation mode\n"
    "(Markov Chains, Most Frequent, Least Frequent, Random) would have proposed from the\n"
    "draws before it alone, counts the proposal's matches with that draw, and sets the counts\n"
    "beside what any fixed ticket can expect, with a test of the difference.\n"
    "\n"
    "Options:\n"
    "  --from N          the first draw tested, counted from 1 (default 52)\n"
    "  --weights LIST    the five Markov weightings: two winning numbers, one winning number\n"
    "                    and bonus, one winning number, bonus, neither (default 4,3,2,1,0)\n"
    "  --bonus           the frequency modes count the bonus numbers too\n"
    "  --seed S          the seed of the random mode (default: from the clock; the table\n"
    "                    shows it, so that a run can be repeated)\n"
    "  --csv FILE        also write every draw tested with each mode's proposal and matches\n"
    "  --plot FILE.png   also draw the cumulative matches against the expectation\n"
    "  -h, --help        show this help and stop\n";

struct TArguments {
    std::string Results;
    TBacktestOptions Options;
    bool SeedGiven = false;
    std::string Csv;
    std::string Plot;
    bool Help = false;
};

template <typename T> bool ReadWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

bool ReadWeights(const std::string& text, TWeights& weight) {
    size_t start = 0;
    for (size_t i = 0; i < weight.size(); ++i) {
        size_t comma = text.find(',', start);
        if ((comma == std::string::npos) != (i + 1 == weight.size())) {
            return false;
        }
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!ReadWhole(part, weight[i])) {
            return false;
        }
        start = comma + 1;
    }
    return true;
}

std::optional<TArguments> ParseArguments(const std::vector<std::string>& arguments,
                                         std::string& problem) {
    TArguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            parsed.Help = true;
            return parsed;
        }
        const bool takesValue = argument == "--from" || argument == "--weights" ||
                                argument == "--seed" || argument == "--csv" || argument == "--plot";
        if (takesValue && i + 1 == arguments.size()) {
            problem = "option " + argument + " needs a value";
            return std::nullopt;
        }
        if (argument == "--from") {
            const std::string& value = arguments[++i];
            if (!ReadWhole(value, parsed.Options.From) || parsed.Options.From < 2) {
                problem = "--from needs a draw number of 2 or more, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (argument == "--weights") {
            const std::string& value = arguments[++i];
            if (!ReadWeights(value, parsed.Options.Weight)) {
                problem = "--weights needs five whole numbers from -32768 to 32767 separated by "
                          "commas, not \"" +
                          value + "\"";
                return std::nullopt;
            }
        } else if (argument == "--seed") {
            const std::string& value = arguments[++i];
            if (!ReadWhole(value, parsed.Options.Seed)) {
                problem = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                return std::nullopt;
            }
            parsed.SeedGiven = true;
        } else if (argument == "--csv") {
            parsed.Csv = arguments[++i];
        } else if (argument == "--plot") {
            parsed.Plot = arguments[++i];
        } else if (argument == "--bonus") {
            parsed.Options.IncludeBonus = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            problem = "unknown option " + argument;
            return std::nullopt;
        } else if (parsed.Results.empty()) {
            parsed.Results = argument;
        } else {
            problem = "one results file at a time (" + parsed.Results + " and " + argument + ")";
            return std::nullopt;
        }
    }
    if (parsed.Results.empty()) {
        problem = "no results file given";
        return std::nullopt;
    }
    return parsed;
}

bool WriteOutput(const std::string& path, const std::string& content, std::ostream& err) {
    std::string problem;
    if (WriteOutputFile(path, content, problem)) {
        return true;
    }
    err << Program << ": " << problem << '\n';
    return false;
}

} // namespace

int RunBacktestCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err, const TPlotWriter& plot) {
    std::string problem;
    std::optional<TArguments> parsed = ParseArguments(arguments, problem);
    if (parsed && !parsed->Plot.empty() && !plot) {
        problem = "--plot is not available in this build";
        parsed.reset();
    }
    if (!parsed) {
        err << Program << ": " << problem << "\nTry 'numbora-backtest --help'.\n";
        return Failure;
    }
    if (parsed->Help) {
        out << Usage;
        return 0;
    }
    if (!parsed->SeedGiven) {
        parsed->Options.Seed = TRandomGenerator::SeedFromClock();
    }

    // Lines that the program would refuse are reported as it reports them, and left out.
    TConsoleMessageBoxes boxes(err, std::string(Program) + ": " + parsed->Results + ": ");
    TResults results(nullptr, parsed->Results.c_str(), false);
    std::vector<TResultNumbers> draws;
    std::vector<std::string> dates;
    for (int i = 0; i < results.GetCount(); ++i) {
        const TResult* result = results.GetResultAt(i);
        draws.push_back(result->GetNumbers());
        dates.push_back(result->GetDate().Format(TDateForm::ShortForm));
    }
    const TBacktestOptions& options = parsed->Options;
    if (static_cast<int>(draws.size()) < options.From) {
        err << Program << ": " << parsed->Results << " holds " << draws.size()
            << (draws.size() == 1 ? " draw" : " draws") << ": none to test from draw "
            << options.From << '\n';
        return Failure;
    }

    const TBacktestRun run = RunBacktest(draws, options);
    const TBacktestSetting setting{parsed->Results, options};
    if (!parsed->Csv.empty() &&
        !WriteOutput(parsed->Csv, BacktestCsv(run, draws, dates, options.From), err)) {
        return Failure;
    }
    if (!parsed->Plot.empty() && !plot(BacktestPlotData(run, setting), parsed->Plot, problem)) {
        err << Program << ": " << problem << '\n';
        return Failure;
    }
    out << BacktestTable(run, setting);
    return 0;
}

} // namespace numbora
