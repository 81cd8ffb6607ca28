#include "tools/wheel/wheel_command.h"

#include "records/record_file.h"
#include "tools/core/command_line.h"
#include "tools/core/distinct_files.h"
#include "tools/core/output_file.h"
#include "tools/core/progress_line.h"
#include "tools/core/record_reading.h"
#include "tools/wheel/number_list.h"
#include "tools/wheel/wheel_maker.h"
#include "tools/wheel/wheel_report.h"
#include "tools/wheel/wheel_search.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <tuple>

namespace numbora {
namespace {

constexpr const char* Program = "numbora-wheel";

// The game of the records: a ticket holds as many numbers as are drawn, six, of 1 to 49, and a
// bonus ball is drawn besides.
constexpr int TicketSize = std::tuple_size_v<TEntryNumbers>;
constexpr int GameNumbers = 49;
constexpr bool GameHasBonus = true;
// A wheel takes more numbers than a ticket holds.
constexpr int FewestNumbers = TicketSize + 1;

constexpr double MostSeconds = 86400;
constexpr double DefaultSeconds = 10;
// The most tickets a wheel may have; far beyond it, neither search nor report would end.
constexpr std::uint64_t MostWheelTickets = 1000000;

constexpr const char* Usage =
    "Usage: numbora-wheel NUMBERS --guarantee T/P [--tickets K] [--seconds S] [--seed N]\n"
    "                     [-o ENTRIES.ENT] [--csv FILE] [--json]";

constexpr const char* Description =
    "Makes a wheel: tickets over the NUMBERS (7 to 49 of them, such as 3,7,12,19,23,31,40,44\n"
    "or 1-20) with the guarantee T/P, \"T if P\": whenever P of the numbers are among the six\n"
    "drawn, at least one ticket holds T of them. Before anything is written, every set of P\n"
    "of the numbers is checked against the tickets. The size is set beside the best known\n"
    "design and the lower bound, and the report tells what the tickets buy in one draw, over\n"
    "every possible draw, beside as many random tickets.\n"
    "\n"
    "numbora-wheel --verify ENTRIES.ENT [NUMBERS] [--json] tells instead what the entries of\n"
    "an entries file guarantee over their numbers (or the NUMBERS given); the file is only\n"
    "read.\n";

int Refuse(std::ostream& err, const std::string& problem) {
    err << Program << ": " << problem << '\n';
    return CommandLineFailure;
}

template <typename T> bool ReadWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

// The numbers of NUMBERS, 7 to 49 of them.
std::optional<std::vector<int>> WheelNumbers(const std::string& text, std::string& problem) {
    std::optional<std::vector<int>> numbers = ReadNumberList(text, 1, GameNumbers, problem);
    if (!numbers) {
        problem = "NUMBERS: " + problem;
        return std::nullopt;
    }
    if (numbers->size() < static_cast<size_t>(FewestNumbers) ||
        numbers->size() > static_cast<size_t>(std::min(GameNumbers, MaxMaskNumbers))) {
        problem = "NUMBERS: " + std::to_string(numbers->size()) + " numbers; a wheel takes " +
                  std::to_string(FewestNumbers) + " to " + std::to_string(GameNumbers);
        return std::nullopt;
    }
    return numbers;
}

std::optional<TGuarantee> ReadGuarantee(const std::string& text, std::string& problem) {
    const size_t slash = text.find('/');
    TGuarantee guarantee;
    if (slash == std::string::npos || !ReadWhole(text.substr(0, slash), guarantee.Matches) ||
        !ReadWhole(text.substr(slash + 1), guarantee.Drawn)) {
        problem = BadValueText("--guarantee", text, "T/P, such as 3/4");
    } else if (guarantee.Matches < 2) {
        problem = BadValueText("--guarantee", text, "a guarantee T/P with T of 2 or more");
    } else if (guarantee.Drawn > TicketSize) {
        problem = BadValueText("--guarantee", text,
                               "a guarantee T/P with P of at most " + std::to_string(TicketSize) +
                                   ", the numbers drawn");
    } else if (guarantee.Matches > guarantee.Drawn) {
        problem = BadValueText("--guarantee", text,
                               "a guarantee T/P with T at most P (" +
                                   std::to_string(guarantee.Matches) + " matches out of " +
                                   std::to_string(guarantee.Drawn) + " numbers drawn)");
    } else {
        return guarantee;
    }
    return std::nullopt;
}

// The masks of the tickets over the places of `numbers`: only their numbers among them.
std::vector<TNumberMask> MasksOver(const std::vector<TEntryNumbers>& tickets,
                                   const std::vector<int>& numbers) {
    std::vector<TNumberMask> masks;
    masks.reserve(tickets.size());
    for (const TEntryNumbers& ticket : tickets) {
        TNumberMask mask = 0;
        for (const std::int16_t number : ticket) {
            const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
            if (at != numbers.end() && *at == number) {
                mask |= TNumberMask{1} << (at - numbers.begin());
            }
        }
        masks.push_back(mask);
    }
    return masks;
}

std::vector<std::uint64_t> GameMasks(const std::vector<TEntryNumbers>& tickets) {
    std::vector<std::uint64_t> masks;
    masks.reserve(tickets.size());
    for (const TEntryNumbers& ticket : tickets) {
        masks.push_back(TicketMask(ticket.data(), ticket.size()));
    }
    return masks;
}

// The tickets of the search as entries: the places made numbers, in the order of an entries
// file.
std::vector<TEntryNumbers> TicketsOf(const std::vector<TNumberMask>& masks,
                                     const std::vector<int>& numbers) {
    std::vector<TEntry> entries;
    entries.reserve(masks.size());
    for (const TNumberMask mask : masks) {
        TEntryNumbers ticket{};
        size_t i = 0;
        for (const int place : Elements(mask)) {
            ticket[i++] = static_cast<std::int16_t>(numbers[static_cast<size_t>(place)]);
        }
        entries.emplace_back(ticket);
    }
    std::sort(entries.begin(), entries.end());
    std::vector<TEntryNumbers> tickets;
    tickets.reserve(entries.size());
    for (const TEntry& entry : entries) {
        tickets.push_back(entry.GetNumbers());
    }
    return tickets;
}

TLawGame Game() {
    return {static_cast<std::int16_t>(TicketSize), static_cast<std::int16_t>(GameNumbers),
            GameHasBonus};
}

// What every set of tickets is worth, made or read.
TTicketFacts TicketFactsOf(const std::vector<int>& numbers, std::vector<TEntryNumbers> tickets,
                           const std::vector<TNumberMask>& masks) {
    TTicketFacts facts;
    facts.GameNumbers = GameNumbers;
    facts.Drawn = TicketSize;
    facts.Numbers = numbers;
    facts.Every = CountEveryGuarantee(static_cast<int>(numbers.size()), masks, TicketSize);
    facts.Odds = WheelOdds(Game(), GameMasks(tickets));
    facts.Tickets = std::move(tickets);
    return facts;
}

// Runs `work` in a thread; on a terminal, meanwhile, shows the search's progress line as
// `show(line, elapsed seconds)` draws it four times a second.
template <typename TWork, typename TShow>
void RunWithProgressLine(bool terminal, std::ostream& err, TWork&& work, TShow&& show) {
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        work();
        finished = true;
    });
    if (terminal) {
        TProgressLine line(err, terminal, std::string(Program) + ": the search");
        const auto start = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            show(line,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    worker.join();
}

// The search's setting, with the designs and the searches for their parts that it takes (up to
// half of the work); on a terminal a line says that they are being made.
std::optional<TWheelSearchSetting> MakeSearchSetting(const TWheelRequest& request,
                                                     const TWheelBounds& bounds, bool terminal,
                                                     std::ostream& err) {
    std::optional<TWheelSearchSetting> setting;
    RunWithProgressLine(
        terminal, err, [&] { setting = WheelSearchSettingOf(request, bounds); },
        [](TProgressLine& line, double) { line.Show(0, "building from the known designs"); });
    return setting;
}

TWheelSearchResult RunSearch(const TWheelSearchSetting& setting, bool terminal, std::ostream& err) {
    TWheelSearchProgress progress;
    TWheelSearchResult result;
    RunWithProgressLine(
        terminal, err, [&] { result = SearchWheel(setting, &progress); },
        [&](TProgressLine& line, double elapsed) {
            const TSearchProgressText text =
                SearchProgressText(progress, setting.WorkPerStream, elapsed);
            line.Show(text.Done, text.Detail);
        });
    return result;
}

int RunVerify(const std::string& file, const std::string& numbersText, bool json, std::ostream& out,
              std::ostream& err) {
    std::string problem;
    std::vector<int> numbers;
    if (!numbersText.empty()) {
        std::optional<std::vector<int>> given = WheelNumbers(numbersText, problem);
        if (!given) {
            return Refuse(err, problem);
        }
        numbers = std::move(*given);
    }
    std::vector<TEntryNumbers> entries;
    std::int64_t refused = 0;
    if (!ReadEntryList(Program, file, err, entries, refused, problem)) {
        return Refuse(err, problem);
    }
    if (numbers.empty()) {
        for (const TEntryNumbers& entry : entries) {
            numbers.insert(numbers.end(), entry.begin(), entry.end());
        }
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    const std::vector<TNumberMask> masks = MasksOver(entries, numbers);
    TTicketFacts facts = TicketFactsOf(numbers, entries, masks);
    facts.RefusedLines = refused;
    if (json) {
        out << VerifyJson(file, facts).dump(2) << '\n';
    } else {
        out << VerifyText(file, facts);
    }
    return 0;
}

// What the command line asks for, read.
struct TWheelOrder {
    std::vector<int> Numbers;
    TGuarantee Guarantee;
    std::string GuaranteeText;
    std::uint64_t MostTickets = 0;
    double Seconds = DefaultSeconds;
    std::uint64_t Seed = 0;
    std::string Output;
    std::string Csv;
    bool Json = false;
};

// --tickets K: 1 to the different tickets of the numbers, and to the most a wheel has.
std::optional<std::uint64_t> ReadMostTickets(const std::string& text, int numbers,
                                             std::string& problem) {
    std::uint64_t most = 0;
    const std::uint64_t different = Binomial(numbers, TicketSize);
    const std::uint64_t cap = std::min(different, MostWheelTickets);
    if (!ReadWhole(text, most) || most == 0 || most > cap) {
        problem = BadValueText("--tickets", text,
                               "a number of tickets from 1 to " + std::to_string(cap) +
                                   (cap == different ? " (the different tickets of " +
                                                           std::to_string(numbers) + " numbers)"
                                                     : " (the most a wheel has)"));
        return std::nullopt;
    }
    return most;
}

std::optional<double> ReadSeconds(const std::string& text, std::string& problem) {
    double seconds = 0;
    if (!ReadWhole(text, seconds) || !std::isfinite(seconds) || seconds <= 0 ||
        seconds > MostSeconds) {
        problem = BadValueText("--seconds", text,
                               "a number of seconds above 0 and at most 86400 (a day)");
        return std::nullopt;
    }
    return seconds;
}

std::optional<std::uint64_t> ReadSeed(const std::string& text, std::string& problem) {
    std::uint64_t seed = 0;
    if (!ReadWhole(text, seed)) {
        problem = BadValueText("--seed", text, "a whole number from 0 to 18446744073709551615");
        return std::nullopt;
    }
    return seed;
}

// Makes the wheel the order asks for, proves it, writes it and reports it.
int MakeWheel(const TWheelOrder& order, std::ostream& out, std::ostream& err,
              const TWheelEnvironment& environment) {
    const std::vector<int>& numbers = order.Numbers;
    const int v = static_cast<int>(numbers.size());
    const TGuarantee guarantee = order.Guarantee;
    std::string problem;
    // The table is an input like any other: no output may be it.
    const std::string table = environment.BestKnownTable.string();
    if (!CheckDistinctFiles({{"table of best known wheels", table},
                             {"-o", order.Output, true},
                             {"--csv", order.Csv, true}},
                            problem)) {
        return Refuse(err, problem);
    }

    TWheelFacts facts;
    facts.Guarantee = guarantee;
    facts.Seed = order.Seed;
    facts.Seconds = order.Seconds;
    facts.MostTickets = order.MostTickets;
    TBestKnownTable known;
    if (table.empty()) {
        facts.TableProblem = "the table of best known wheels, " + std::string(BestKnownFileName) +
                             ", is not installed";
    } else if (!known.Read(table, facts.TableProblem)) {
        known = TBestKnownTable();
    }
    const TWheelBounds bounds = WheelBoundsOf(v, TicketSize, guarantee, known);
    facts.BestKnown = bounds.BestKnown;
    facts.LowerBound = bounds.LowerBound;
    if (order.MostTickets == 0 && facts.LowerBound > MostWheelTickets) {
        return Refuse(err, order.GuaranteeText + " over " + std::to_string(v) + " numbers needs " +
                               std::to_string(facts.LowerBound) +
                               " tickets at least; a wheel has at most " +
                               std::to_string(MostWheelTickets));
    }
    const std::optional<TWheelSearchSetting> setting =
        MakeSearchSetting({v, TicketSize, guarantee, order.MostTickets, order.Seconds, order.Seed},
                          bounds, environment.Progress, err);
    const std::vector<TNumberMask> masks =
        setting ? RunSearch(*setting, environment.Progress, err).Tickets
                : AllTickets(v, TicketSize, order.MostTickets);

    // The proof, before anything is written.
    const TWheelProof proof = ProveGuarantee(v, masks, guarantee);
    facts.Sets = proof.Sets;
    facts.Met = proof.Proven ? proof.Sets : CountMetSets(v, masks, guarantee);
    facts.Unmet = proof.Unmet;
    if (!proof.Proven && order.MostTickets == 0) {
        err << Program << ": the wheel found fails its check; nothing written\n";
        return 1;
    }
    facts.Tickets = TicketFactsOf(numbers, TicketsOf(masks, numbers), masks);

    int status = 0;
    if (!order.Output.empty()) {
        if (facts.Tickets.Tickets.size() > static_cast<size_t>(MaxRecords)) {
            err << Program << ": " << facts.Tickets.Tickets.size()
                << " tickets cannot be an entries file, which holds at most " << MaxRecords
                << " entries; " << order.Output << " not written\n";
            status = 1;
        } else if (!WriteOutputFile(order.Output, EntriesFileText(facts.Tickets.Tickets),
                                    problem)) {
            return Refuse(err, problem);
        } else {
            facts.WrittenTo.push_back(order.Output);
        }
    }
    if (!order.Csv.empty()) {
        if (!WriteOutputFile(order.Csv, TicketsCsv(facts.Tickets.Tickets), problem)) {
            return Refuse(err, problem);
        }
        facts.WrittenTo.push_back(order.Csv);
    }
    if (order.Json) {
        out << WheelJson(facts).dump(2) << '\n';
    } else {
        out << WheelText(facts);
    }
    return status;
}

} // namespace

std::filesystem::path FindBestKnownTable(const std::filesystem::path& programDirectory) {
    for (const std::filesystem::path& place : BestKnownPlaces(programDirectory)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) {
            return place;
        }
    }
    return {};
}

int RunWheelCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const TWheelEnvironment& environment) {
    CLI::App app{Description, Program};
    SetUsage(app, Usage);
    app.get_formatter()->column_width(22);
    app.set_help_flag("-h,--help", "show this help and stop");
    app.footer(std::string("\nBest known sizes from the ") + BestKnownSource + ".");
    std::string numbersText;
    std::string ticketsText;
    std::string secondsText;
    std::string seedText;
    std::string verify;
    TWheelOrder order;
    app.add_option("NUMBERS", numbersText, "the wheel's numbers, such as 3,7,12,19 or 1-20")
        ->type_name("");
    CLI::Option* guaranteeOption =
        app.add_option("--guarantee", order.GuaranteeText,
                       "T if P: whenever P of the numbers are drawn, a ticket\n"
                       "holds T of them (2 <= T <= P <= 6)")
            ->type_name("T/P");
    CLI::Option* ticketsOption =
        app.add_option("--tickets", ticketsText,
                       "at most K tickets: the wheel of K that meets the most\n"
                       "sets of P when K cannot meet them all")
            ->type_name("K");
    CLI::Option* secondsOption = app.add_option("--seconds", secondsText,
                                                "the search's length: the work of about S seconds\n"
                                                "(default 10)")
                                     ->type_name("S");
    CLI::Option* seedOption =
        app.add_option("--seed", seedText,
                       "the search's random seed (default: a new one, printed);\n"
                       "a seed and --seconds make the same wheel again")
            ->type_name("N");
    CLI::Option* outputOption =
        app.add_option("-o", order.Output,
                       "write the tickets as an entries file that Numbora opens")
            ->type_name(FileValue);
    CLI::Option* csvOption =
        app.add_option("--csv", order.Csv, "write the tickets as CSV, one a row")
            ->type_name(FileValue);
    app.add_flag("--json", order.Json, "print one JSON object instead of the report");
    app.add_option("--verify", verify,
                   "what the entries of ENTRIES.ENT guarantee over their\n"
                   "numbers, or over NUMBERS; the file is only read")
        ->type_name(FileValue);
    if (const std::optional<int> status = ParseCommandLine(app, arguments, out, err)) {
        return *status;
    }

    if (!verify.empty()) {
        for (const CLI::Option* option :
             {guaranteeOption, ticketsOption, secondsOption, seedOption, outputOption, csvOption}) {
            if (option->count() > 0) {
                return RefuseCommandLine(app, "--verify takes no " + option->get_name(), err);
            }
        }
        return RunVerify(verify, numbersText, order.Json, out, err);
    }
    if (numbersText.empty()) {
        return RefuseCommandLine(app, "NUMBERS is required", err);
    }
    if (guaranteeOption->count() == 0) {
        return RefuseCommandLine(app, "--guarantee is required", err);
    }
    std::string problem;
    std::optional<std::vector<int>> numbers = WheelNumbers(numbersText, problem);
    std::optional<TGuarantee> guarantee;
    std::optional<std::uint64_t> mostTickets = 0;
    std::optional<double> seconds = DefaultSeconds;
    std::optional<std::uint64_t> seed;
    if (numbers) {
        guarantee = ReadGuarantee(order.GuaranteeText, problem);
    }
    if (guarantee && ticketsOption->count() > 0) {
        mostTickets = ReadMostTickets(ticketsText, static_cast<int>(numbers->size()), problem);
    }
    if (guarantee && mostTickets && secondsOption->count() > 0) {
        seconds = ReadSeconds(secondsText, problem);
    }
    if (guarantee && mostTickets && seconds) {
        seed = seedOption->count() > 0 ? ReadSeed(seedText, problem)
                                       : std::optional<std::uint64_t>(std::random_device()());
    }
    if (!seed) {
        return RefuseCommandLine(app, problem, err);
    }
    order.Numbers = std::move(*numbers);
    order.Guarantee = *guarantee;
    order.MostTickets = *mostTickets;
    order.Seconds = *seconds;
    order.Seed = *seed;
    return MakeWheel(order, out, err, environment);
}

} // namespace numbora
