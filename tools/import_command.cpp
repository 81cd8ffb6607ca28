#include "tools/import_command.h"

#include "records/file_io.h"
#include "records/record_file.h"
#include "records/record_text.h"
#include "records/results.h"
#include "tools/command_line.h"
#include "tools/console_message_boxes.h"
#include "tools/distinct_files.h"
#include "tools/draw_history.h"
#include "tools/output_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

namespace numbora {
namespace {

constexpr const char* Program = "numbora-import";
// Far more than any lottery's history in any layout: 32767 rows of 2 KB each.
constexpr size_t MaxHistoryBytes = 64u << 20;

constexpr const char* Usage =
    "Usage: numbora-import HISTORY.csv -o RESULTS.LOT [--merge] [--day-first | --month-first]";

constexpr const char* Description =
    "Converts a lottery's draw history, as its CSV download, into a Numbora results file:\n"
    "one line per draw, oldest first, one draw per date.\n"
    "\n"
    "The columns are found by their header names (\"Date\" or \"Draw Date\", \"Num1\" to "
    "\"Num6\",\n"
    "\"Ball 1\", \"Number Drawn 1\"..., \"Bonus\" or \"Bonus Ball\"); other columns are ignored.\n"
    "Without a header each row gives its first date, then the next six numbers and the bonus.\n"
    "Fields are separated by commas, or by semicolons or tabs where the first line has those.\n"
    "A two-digit year is 1970 to 2069: 70 is 1970, 69 is 2069.";

constexpr const char* Footer =
    "Every row that cannot be taken is reported with its line and the reason, and skipped.\n"
    "Exit status: 0 when every row was taken, 1 when some were skipped, 2 when nothing\n"
    "was written.";

struct TArguments {
    std::string History;
    std::string Output;
    bool Merge = false;
    TDateOrder Order = TDateOrder::Unknown;
};

// Nothing when the run goes on with `parsed`; otherwise the run's exit status, after the help
// or the problem was printed.
std::optional<int> ParseArguments(const std::vector<std::string>& arguments, TArguments& parsed,
                                  std::ostream& out, std::ostream& err) {
    CLI::App app{Description, Program};
    SetUsage(app, Usage);
    app.footer(Footer);
    app.get_formatter()->column_width(24);
    std::vector<std::string> histories;
    bool dayFirst = false;
    bool monthFirst = false;
    app.add_option("HISTORY.csv", histories, "the lottery's draw history")->type_name(FileValue);
    // An option given twice counts as last given.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("-o,--output", parsed.Output,
                   "the results file to write; it is replaced only when the new one is\n"
                   "complete, and a failed run leaves it as it was")
        ->type_name(FileValue);
    app.add_flag("--merge", parsed.Merge,
                 "add to FILE only the draws that it lacks (the weekly update)");
    app.add_flag("--day-first", dayFirst, "read numeric dates day first: 12/6/1982 is 12 June");
    app.add_flag("--month-first", monthFirst,
                 "read numeric dates month first: 6/12/1982 is 12 June");
    app.set_help_flag("-h,--help", "show this help and stop");
    if (const std::optional<int> status = ParseCommandLine(app, arguments, out, err)) {
        return status;
    }
    if (histories.size() > 1) {
        return RefuseCommandLine(
            app, "one history file at a time (" + histories[0] + " and " + histories[1] + ")", err);
    }
    if (dayFirst && monthFirst) {
        return RefuseCommandLine(app, "--day-first and --month-first exclude each other", err);
    }
    if (histories.empty()) {
        return RefuseCommandLine(app, "no history file given", err);
    }
    if (parsed.Output.empty()) {
        return RefuseCommandLine(app, "no results file given (-o RESULTS.LOT)", err);
    }
    parsed.History = histories.front();
    parsed.Order = dayFirst     ? TDateOrder::DayFirst
                   : monthFirst ? TDateOrder::MonthFirst
                                : TDateOrder::Unknown;
    return std::nullopt;
}

std::string ErrorText(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

// The text of the history file, or nothing after saying why not.
std::optional<std::string> ReadHistoryText(const std::string& path, std::ostream& err) {
    std::string text;
    const TReadOutcome outcome = ReadBoundedFile(path, MaxHistoryBytes, text);
    std::string problem;
    switch (outcome.Status) {
    case TReadStatus::Ok:
        break;
    case TReadStatus::CannotOpen:
        problem = "cannot open " + path + ": " + ErrorText(outcome.Error);
        break;
    case TReadStatus::NotRegularFile:
        problem = path + " is not a regular file";
        break;
    case TReadStatus::TooLarge:
        problem = path + " is too large for a draw history (more than 64 MiB)";
        break;
    case TReadStatus::ReadError:
        problem = "cannot read " + path + ": " + ErrorText(outcome.Error);
        break;
    case TReadStatus::OutOfMemory:
        problem = "not enough memory to read " + path;
        break;
    }
    if (problem.empty() && !DecodeFileText(text)) {
        problem = "not enough memory to read " + path;
    }
    if (problem.empty() && LooksBinary(text)) {
        problem = path + " is not a text file";
    }
    if (!problem.empty()) {
        err << Program << ": " << problem << "; nothing written\n";
        return std::nullopt;
    }
    return text;
}

// The comment lines of a results file, which a rewrite does not keep.
int64_t CommentLines(const std::string& path) {
    std::string text;
    if (!ReadBoundedFile(path, MaxRecordFileBytes, text).Ok()) {
        return 0;
    }
    int64_t comments = 0;
    ForEachLine(text, [&comments](std::string_view line, int64_t) {
        comments += IsComment(line) ? 1 : 0;
        return true;
    });
    return comments;
}

std::string Plural(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

int RunImport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    TArguments parsed;
    if (const std::optional<int> status = ParseArguments(arguments, parsed, out, err)) {
        return *status;
    }
    std::string problem;
    const std::string& output = parsed.Output;
    if (!CheckDistinctFiles({{"history", parsed.History}, {"-o", output, true}}, problem)) {
        err << Program << ": " << problem << '\n';
        return ImportNothingWritten;
    }

    const std::optional<std::string> text = ReadHistoryText(parsed.History, err);
    if (!text) {
        return ImportNothingWritten;
    }
    const TDrawHistory history = ReadDrawHistory(*text, parsed.Order);
    if (!history.Problem.empty()) {
        err << Program << ": " << parsed.History << ": " << history.Problem
            << "; nothing written\n";
        return ImportNothingWritten;
    }

    // The results file is built by the records library itself, which keeps the draws in
    // date order, one per date, and writes its lines.
    TConsoleMessageBoxes boxes(err, std::string(Program) + ": " + output + ": ");
    std::error_code existsError;
    const bool mergeExisting = parsed.Merge && std::filesystem::exists(output, existsError);
    TResults results(nullptr, mergeExisting ? output.c_str() : nullptr, false);
    // An empty file merges as well as none; a line left out of it would be lost.
    if (!results.IsValid() || !results.GetReadSummary().InFull()) {
        err << Program << ": " << output
            << " cannot be merged into as it is: mend it in Numbora, or import without --merge;"
               " nothing written\n";
        return ImportNothingWritten;
    }
    const int16_t before = results.GetCount();

    std::vector<THistoryRefusal> refusals = history.Refusals;
    for (const THistoryDraw& draw : history.Draws) {
        const std::string dateText = draw.Date.Format(TDateForm::ShortForm);
        TResultNumbers stored{};
        if (results.GetResultByDate(dateText, stored)) {
            if (stored != draw.Numbers) {
                refusals.push_back(
                    {draw.Line, output + " already holds " + dateText + " with other numbers"});
            }
            continue;
        }
        if (results.GetCount() >= MaxRecords) {
            refusals.push_back({draw.Line, "a results file holds at most " +
                                               std::to_string(MaxRecords) + " draws"});
            continue;
        }
        if (!results.AddResult(nullptr, dateText, draw.Numbers, false)) {
            refusals.push_back({draw.Line, "Numbora refused the draw"});
        }
    }
    std::stable_sort(
        refusals.begin(), refusals.end(),
        [](const THistoryRefusal& a, const THistoryRefusal& b) { return a.Line < b.Line; });
    // Each row's messages in line order, a refusal before a warning of the same line.
    std::vector<std::pair<const THistoryRefusal*, const char*>> messages;
    for (const THistoryRefusal& refusal : refusals) {
        messages.emplace_back(&refusal, "skipped");
    }
    // A row that the results file refused after all is only reported as skipped.
    std::set<int64_t> skippedLines;
    for (const THistoryRefusal& refusal : refusals) {
        skippedLines.insert(refusal.Line);
    }
    for (const THistoryRefusal& warning : history.Warnings) {
        if (skippedLines.count(warning.Line) == 0) {
            messages.emplace_back(&warning, "warning");
        }
    }
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto& a, const auto& b) { return a.first->Line < b.first->Line; });
    for (const auto& [message, kind] : messages) {
        err << Program << ": " << parsed.History << ":" << message->Line << ": " << kind << ": "
            << message->Reason << '\n';
    }
    const int64_t skipped = static_cast<int64_t>(refusals.size());
    const int16_t added = static_cast<int16_t>(results.GetCount() - before);
    std::string summary =
        parsed.History + ": " + Plural(history.RowsRead, "row", "rows") + " read, ";

    if (results.GetCount() == 0) {
        err << Program << ": " << parsed.History << ": no draw could be taken; " << output
            << " not written\n";
        out << summary << "0 draws written, " << Plural(skipped, "row", "rows") << " skipped\n";
        return ImportNothingWritten;
    }
    if (parsed.Merge && added == 0) {
        out << summary << "no new draws (" << output << " unchanged), "
            << Plural(skipped, "row", "rows") << " skipped\n";
        return skipped == 0 ? ImportAllTaken : ImportSomeSkipped;
    }
    std::string content;
    for (int position = 0; position < results.GetCount(); ++position) {
        results.GetResultAt(position)->Write(content);
    }
    const int64_t comments = mergeExisting ? CommentLines(output) : 0;
    if (!WriteOutputFile(output, content, problem)) {
        err << Program << ": " << problem << "; nothing written\n";
        return ImportNothingWritten;
    }
    if (comments > 0) {
        err << Program << ": " << output << ": "
            << Plural(comments, "comment line", "comment lines") << " not kept\n";
    }
    summary += Plural(results.GetCount(), "draw", "draws") + " written";
    if (parsed.Merge) {
        summary += " (" + std::to_string(added) + " new)";
    }
    out << summary << ", " << Plural(skipped, "row", "rows") << " skipped\n";
    return skipped == 0 ? ImportAllTaken : ImportSomeSkipped;
}

} // namespace numbora
