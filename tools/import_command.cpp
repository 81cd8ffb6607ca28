#include "tools/import_command.h"

#include "records/file_io.h"
#include "records/record_file.h"
#include "records/record_text.h"
#include "records/results.h"
#include "tools/console_message_boxes.h"
#include "tools/draw_history.h"
#include "tools/output_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

namespace numbora {
namespace {

constexpr const char* Program = "numbora-import";
// Far more than any lottery's history in any layout: 32767 rows of 2 KB each.
constexpr size_t MaxHistoryBytes = 64u << 20;

constexpr const char* Usage =
    "Usage: numbora-import HISTORY.csv -o RESULTS.LOT [--merge] [--day-first | --month-first]\n"
    "\n"
    "Converts a lottery's draw history, as its CSV download, into a Numbora results file:\n"
    "one line per draw, oldest first, one draw per date.\n"
    "\n"
    "The columns are found by their header names (\"Date\" or \"Draw Date\", \"Num1\" to "
    "\"Num6\",\n"
    "\"Ball 1\", \"Number Drawn 1\"..., \"Bonus\" or \"Bonus Ball\"); other columns are ignored.\n"
    "Without a header each row gives its first date, then the next six numbers and the bonus.\n"
    "Fields are separated by commas, or by semicolons or tabs where the first line has those.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE  the results file to write; it is replaced only when the new one is\n"
    "                     complete, and a failed run leaves it as it was\n"
    "  --merge            add to FILE only the draws that it lacks (the weekly update)\n"
    "  --day-first        read numeric dates day first: 12/6/1982 is 12 June\n"
    "  --month-first      read numeric dates month first: 6/12/1982 is 12 June\n"
    "  -h, --help         show this help and stop\n"
    "\n"
    "Every row that cannot be taken is reported with its line and the reason, and skipped.\n"
    "Exit status: 0 when every row was taken, 1 when some were skipped, 2 when nothing\n"
    "was written.\n";

struct TArguments {
    std::string History;
    std::string Output;
    bool Merge = false;
    TDateOrder Order = TDateOrder::Unknown;
    bool Help = false;
};

std::optional<TArguments> ParseArguments(const std::vector<std::string>& arguments,
                                         std::string& problem) {
    TArguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            parsed.Help = true;
            return parsed;
        }
        if (argument == "-o" || argument == "--output") {
            if (i + 1 == arguments.size()) {
                problem = "option " + argument + " needs a file name";
                return std::nullopt;
            }
            parsed.Output = arguments[++i];
        } else if (argument.rfind("--output=", 0) == 0) {
            parsed.Output = argument.substr(9);
        } else if (argument == "--merge") {
            parsed.Merge = true;
        } else if (argument == "--day-first" || argument == "--month-first") {
            const TDateOrder order =
                argument == "--day-first" ? TDateOrder::DayFirst : TDateOrder::MonthFirst;
            if (parsed.Order != TDateOrder::Unknown && parsed.Order != order) {
                problem = "--day-first and --month-first exclude each other";
                return std::nullopt;
            }
            parsed.Order = order;
        } else if (argument.size() > 1 && argument[0] == '-') {
            problem = "unknown option " + argument;
            return std::nullopt;
        } else if (parsed.History.empty()) {
            parsed.History = argument;
        } else {
            problem = "one history file at a time (" + parsed.History + " and " + argument + ")";
            return std::nullopt;
        }
    }
    if (parsed.History.empty()) {
        problem = "no history file given";
    } else if (parsed.Output.empty()) {
        problem = "no results file given (-o RESULTS.LOT)";
    }
    if (!problem.empty()) {
        return std::nullopt;
    }
    return parsed;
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
    std::string problem;
    const std::optional<TArguments> parsed = ParseArguments(arguments, problem);
    if (!parsed) {
        err << Program << ": " << problem << "\nTry 'numbora-import --help'.\n";
        return ImportNothingWritten;
    }
    if (parsed->Help) {
        out << Usage;
        return ImportAllTaken;
    }
    const std::string& output = parsed->Output;

    const std::optional<std::string> text = ReadHistoryText(parsed->History, err);
    if (!text) {
        return ImportNothingWritten;
    }
    const TDrawHistory history = ReadDrawHistory(*text, parsed->Order);
    if (!history.Problem.empty()) {
        err << Program << ": " << parsed->History << ": " << history.Problem
            << "; nothing written\n";
        return ImportNothingWritten;
    }

    // The results file is built by the records library itself, which keeps the draws in
    // date order, one per date, and writes its lines.
    TConsoleMessageBoxes boxes(err, std::string(Program) + ": " + output + ": ");
    std::error_code existsError;
    const bool mergeExisting = parsed->Merge && std::filesystem::exists(output, existsError);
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
    for (const THistoryRefusal& refusal : refusals) {
        err << Program << ": " << parsed->History << ":" << refusal.Line
            << ": skipped: " << refusal.Reason << '\n';
    }
    const int64_t skipped = static_cast<int64_t>(refusals.size());
    const int16_t added = static_cast<int16_t>(results.GetCount() - before);
    std::string summary =
        parsed->History + ": " + Plural(history.RowsRead, "row", "rows") + " read, ";

    if (results.GetCount() == 0) {
        err << Program << ": " << parsed->History << ": no draw could be taken; " << output
            << " not written\n";
        out << summary << "0 draws written, " << Plural(skipped, "row", "rows") << " skipped\n";
        return ImportNothingWritten;
    }
    if (parsed->Merge && added == 0) {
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
    if (parsed->Merge) {
        summary += " (" + std::to_string(added) + " new)";
    }
    out << summary << ", " << Plural(skipped, "row", "rows") << " skipped\n";
    return skipped == 0 ? ImportAllTaken : ImportSomeSkipped;
}

} // namespace numbora
