#include "tools/draw_history.h"

#include "tools/csv_rows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <new>
#include <optional>

namespace numbora {
namespace {

constexpr size_t NoColumn = static_cast<size_t>(-1);
constexpr int Winning = 6;
constexpr size_t MaxFieldBytes = 1024;

struct TRow {
    std::vector<std::string> Fields;
    int64_t Line = 0;
    std::string Problem; // why the reader could not read the row
};

// Where a row's date and numbers come from.
struct TColumns {
    size_t Date = NoColumn;
    std::array<size_t, Winning> Numbers{NoColumn, NoColumn, NoColumn, NoColumn, NoColumn, NoColumn};
    size_t AllNumbers = NoColumn; // "Winning Numbers": the six in one field
    size_t Bonus = NoColumn;
};

// The texts of one row: a date and seven numbers, or why they cannot be had.
struct TRowTexts {
    std::string Date;
    std::array<std::string, Winning + 1> Numbers;
    std::string Problem;
};

constexpr std::array<std::string_view, 9> DateNames = {
    "date",      "drawdate",     "drawingdate",     "dateofdraw", "drawndate",
    "datedrawn", "drawdatetime", "drawdateandtime", "datum"};
// What stands before (or, after an ordinal, behind) the figure of a number's column:
// "Num1", "N1", "Ball 1", "Number Drawn 1", "Winning Number 1", "1st Ball".
constexpr std::array<std::string_view, 24> NumberStems = {"",
                                                          "n",
                                                          "no",
                                                          "nr",
                                                          "num",
                                                          "number",
                                                          "numbers",
                                                          "ball",
                                                          "balls",
                                                          "numberdrawn",
                                                          "drawnnumber",
                                                          "winningnumber",
                                                          "winningball",
                                                          "mainnumber",
                                                          "mainball",
                                                          "main",
                                                          "balldrawn",
                                                          "drawnball",
                                                          "wn",
                                                          "pick",
                                                          "lottonumber",
                                                          "nb",
                                                          "winningnumbers",
                                                          "zahl"};
constexpr std::array<std::string_view, 22> BonusNames = {"bonus",
                                                         "bonusball",
                                                         "bonusnumber",
                                                         "bonusno",
                                                         "bonusnr",
                                                         "bonusnum",
                                                         "bb",
                                                         "bn",
                                                         "additional",
                                                         "additionalnumber",
                                                         "additionalball",
                                                         "extra",
                                                         "extraball",
                                                         "extranumber",
                                                         "supplementary",
                                                         "supplementarynumber",
                                                         "bonusnumberdrawn",
                                                         "numberdrawnbonus",
                                                         "bonusdrawn",
                                                         "zusatzzahl",
                                                         "zz",
                                                         "bonusnumbers"};
constexpr std::array<std::string_view, 9> AllNumbersNames = {
    "winningnumbers", "numbers",      "numbersdrawn", "drawnnumbers", "mainnumbers",
    "balls",          "winningballs", "results",      "ballsdrawn"};

template <size_t N>
bool IsOneOf(const std::string& name, const std::array<std::string_view, N>& set) {
    return std::find(set.begin(), set.end(), name) != set.end();
}

// 1 to 6 when the name is a number's column, else 0.
int NumberColumnOf(const std::string& name) {
    size_t digits = name.find_first_of("0123456789");
    if (digits == std::string::npos) {
        return 0;
    }
    size_t end = name.find_first_not_of("0123456789", digits);
    if (end == std::string::npos) {
        end = name.size();
    }
    const std::string figure = name.substr(digits, end - digits);
    if (figure.size() != 1 || figure[0] < '1' || figure[0] > '6') {
        return 0;
    }
    const int place = figure[0] - '0';
    if (end == name.size()) {
        return IsOneOf(name.substr(0, digits), NumberStems) ? place : 0;
    }
    // "1stball", "2ndnumber": an ordinal first.
    if (digits != 0 || name.size() < end + 2) {
        return 0;
    }
    const std::string ordinal = name.substr(end, 2);
    if (ordinal != "st" && ordinal != "nd" && ordinal != "rd" && ordinal != "th") {
        return 0;
    }
    return IsOneOf(name.substr(end + 2), NumberStems) ? place : 0;
}

std::string ColumnsProblem(const TColumns& columns) {
    if (columns.Date == NoColumn) {
        return "the header names no date column (such as \"Date\" or \"Draw Date\")";
    }
    if (columns.AllNumbers == NoColumn) {
        for (int place = 0; place < Winning; ++place) {
            if (columns.Numbers[static_cast<size_t>(place)] == NoColumn) {
                return "the header names no column for number " + std::to_string(place + 1) +
                       " (such as \"Num" + std::to_string(place + 1) + "\" or \"Ball " +
                       std::to_string(place + 1) + "\")";
            }
        }
    }
    if (columns.Bonus == NoColumn && columns.AllNumbers == NoColumn) {
        return "the header names no bonus column (such as \"Bonus\" or \"Bonus Ball\")";
    }
    return {};
}

TColumns ColumnsOfHeader(const std::vector<std::string>& header) {
    TColumns columns;
    size_t dateLike = NoColumn;
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string name = NormalizedColumnName(header[i]);
        if (IsOneOf(name, DateNames)) {
            if (columns.Date == NoColumn) {
                columns.Date = i;
            }
        } else if (IsOneOf(name, BonusNames)) {
            if (columns.Bonus == NoColumn) {
                columns.Bonus = i;
            }
        } else if (IsOneOf(name, AllNumbersNames)) {
            if (columns.AllNumbers == NoColumn) {
                columns.AllNumbers = i;
            }
        } else if (const int place = NumberColumnOf(name); place != 0) {
            size_t& column = columns.Numbers[static_cast<size_t>(place - 1)];
            if (column == NoColumn) {
                column = i;
            }
        } else if (dateLike == NoColumn && name.find("date") != std::string::npos) {
            dateLike = i;
        }
    }
    if (columns.Date == NoColumn) {
        columns.Date = dateLike;
    }
    // Six columns of their own win over a column of all the numbers.
    if (std::none_of(columns.Numbers.begin(), columns.Numbers.end(),
                     [](size_t column) { return column == NoColumn; })) {
        columns.AllNumbers = NoColumn;
    }
    return columns;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsInteger(std::string_view text) {
    text = Trimmed(text);
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Six whole numbers or more: a draw's row, never a title or a header. A row that could not be
// read at all counts as one too.
bool IsDrawLike(const TRow& row) {
    return !row.Problem.empty() ||
           std::count_if(row.Fields.begin(), row.Fields.end(),
                         [](const std::string& field) { return IsInteger(field); }) >= Winning;
}

// The digit runs of a field that holds all the numbers: "1 2 3 4 5 6" or "01-02-03-04-05-06".
std::vector<std::string> NumbersIn(std::string_view field) {
    std::vector<std::string> numbers;
    size_t at = 0;
    while (at < field.size()) {
        if (field[at] >= '0' && field[at] <= '9') {
            size_t end = at;
            while (end < field.size() && field[end] >= '0' && field[end] <= '9') {
                ++end;
            }
            numbers.emplace_back(field.substr(at, end - at));
            at = end;
        } else {
            ++at;
        }
    }
    return numbers;
}

std::string FieldOf(const TRow& row, size_t column) {
    return column < row.Fields.size() ? row.Fields[column] : std::string();
}

// A field that the draw is read from is refused beyond 1 KB: every column of a row without a
// header, the draw's columns of a row below one (others, such as a list of raffle codes,
// may be as long as the row allows).
std::string LongFieldProblem(const TRow& row, const TColumns* columns) {
    auto isLong = [&row](size_t column) {
        return column < row.Fields.size() && row.Fields[column].size() > MaxFieldBytes;
    };
    bool tooLong = false;
    if (columns == nullptr) {
        for (size_t column = 0; column < row.Fields.size(); ++column) {
            tooLong = tooLong || isLong(column);
        }
    } else {
        tooLong = isLong(columns->Date) || isLong(columns->AllNumbers) || isLong(columns->Bonus) ||
                  std::any_of(columns->Numbers.begin(), columns->Numbers.end(), isLong);
    }
    return tooLong ? "a field is longer than 1 KB" : "";
}

TRowTexts TextsByColumns(const TRow& row, const TColumns& columns) {
    TRowTexts texts;
    texts.Date = std::string(Trimmed(FieldOf(row, columns.Date)));
    if (columns.AllNumbers != NoColumn) {
        std::vector<std::string> numbers = NumbersIn(FieldOf(row, columns.AllNumbers));
        const size_t wanted = columns.Bonus == NoColumn ? Winning + 1 : Winning;
        if (numbers.size() != wanted) {
            texts.Problem = "the numbers field holds " + std::to_string(numbers.size()) +
                            " numbers, not " + std::to_string(wanted);
            return texts;
        }
        std::copy(numbers.begin(), numbers.end(), texts.Numbers.begin());
    } else {
        for (size_t place = 0; place < Winning; ++place) {
            texts.Numbers[place] = FieldOf(row, columns.Numbers[place]);
        }
    }
    if (columns.Bonus != NoColumn) {
        texts.Numbers[Winning] = FieldOf(row, columns.Bonus);
    }
    return texts;
}

// Without a header: the first field that reads as a date, then the next seven fields that
// are whole numbers (the six, then the bonus).
TRowTexts TextsByPosition(const TRow& row) {
    TRowTexts texts;
    size_t at = 0;
    while (at < row.Fields.size() && !RecognizeDate(Trimmed(row.Fields[at]))) {
        ++at;
    }
    if (at == row.Fields.size()) {
        texts.Problem = "no field reads as a date";
        return texts;
    }
    texts.Date = std::string(Trimmed(row.Fields[at]));
    size_t found = 0;
    for (++at; at < row.Fields.size() && found < texts.Numbers.size(); ++at) {
        if (IsInteger(row.Fields[at])) {
            texts.Numbers[found++] = row.Fields[at];
        }
    }
    if (found < texts.Numbers.size()) {
        texts.Problem = found < Winning ? "fewer than six numbers after the date"
                                        : "no bonus after the six numbers";
    }
    return texts;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

const char* WeekDayName(int day) {
    static constexpr std::array<const char*, 7> names = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 1 && day <= 7 ? names[static_cast<size_t>(day - 1)] : "";
}

// The date of a row, or why it has none.
std::optional<TDrawDate> DateOfRow(const std::string& text, TDateOrder order,
                                   std::string& problem) {
    std::optional<TRecognizedDate> recognized = RecognizeDate(text);
    if (!recognized) {
        problem = text.empty() ? "no date" : "bad date " + Quoted(text);
        return std::nullopt;
    }
    if ((order == TDateOrder::MonthFirst && !recognized->AllowsMonthFirst() &&
         recognized->Numeric) ||
        (order != TDateOrder::MonthFirst && !recognized->AllowsDayFirst())) {
        problem = "bad date " + Quoted(text) +
                  (order == TDateOrder::MonthFirst ? ": it cannot be month first"
                                                   : ": it cannot be day first");
        return std::nullopt;
    }
    TDrawDate date = recognized->Resolve(order);
    if (!date.IsValid()) {
        problem =
            "bad date " + Quoted(text) +
            (date.Year < 1970 && date.Year > 0 ? ": a results file holds no date before 1970" : "");
        return std::nullopt;
    }
    if (recognized->WeekDay != 0 && recognized->WeekDay != date.DayOfWeek()) {
        problem = "bad date " + Quoted(text) + ": " + date.Format(TDateForm::ShortForm) + " is a " +
                  WeekDayName(date.DayOfWeek());
        return std::nullopt;
    }
    return date;
}

// The seven numbers of a row, or why they cannot be stored.
std::optional<TResultNumbers> NumbersOfRow(const std::array<std::string, Winning + 1>& texts,
                                           std::string& problem) {
    TResultNumbers numbers{};
    for (size_t place = 0; place < texts.size(); ++place) {
        const std::string what =
            place == Winning ? std::string("the bonus") : "number " + std::to_string(place + 1);
        const std::string_view text = Trimmed(texts[place]);
        if (text.empty()) {
            problem = what + " is missing";
            return std::nullopt;
        }
        if (!IsInteger(text)) {
            problem = what + " is " + Quoted(text) + ", not a number from 1 to 49";
            return std::nullopt;
        }
        const int value = std::stoi(std::string(text));
        if (value < 1 || value > 49) {
            problem = what + " is " + std::string(text) + ", outside 1..49";
            return std::nullopt;
        }
        numbers[place] = static_cast<int16_t>(value);
        for (size_t before = 0; before < place; ++before) {
            if (numbers[before] == numbers[place]) {
                problem = place == Winning
                              ? "the bonus " + std::to_string(value) + " is one of the six numbers"
                              : "number " + std::to_string(value) + " is repeated";
                return std::nullopt;
            }
        }
    }
    std::sort(numbers.begin(), numbers.begin() + Winning);
    return numbers;
}

TDateOrder OrderOfFile(const std::vector<TRowTexts>& texts, const std::vector<TRow>& rows,
                       std::string& problem) {
    int64_t dayFirstLine = 0;
    int64_t monthFirstLine = 0;
    int64_t ambiguousLine = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Every row's date counts, whatever else is wrong with the row.
        std::optional<TRecognizedDate> date = RecognizeDate(texts[i].Date);
        if (!date || !date->Numeric) {
            continue;
        }
        if (date->AllowsDayFirst() && !date->AllowsMonthFirst() && dayFirstLine == 0) {
            dayFirstLine = rows[i].Line;
        } else if (date->AllowsMonthFirst() && !date->AllowsDayFirst() && monthFirstLine == 0) {
            monthFirstLine = rows[i].Line;
        } else if (date->IsAmbiguous() && ambiguousLine == 0) {
            ambiguousLine = rows[i].Line;
        }
    }
    if (dayFirstLine != 0 && monthFirstLine != 0) {
        problem = "some dates can only be day first (line " + std::to_string(dayFirstLine) +
                  "), others only month first (line " + std::to_string(monthFirstLine) +
                  "); say which with --day-first or --month-first";
        return TDateOrder::Unknown;
    }
    if (monthFirstLine != 0) {
        return TDateOrder::MonthFirst;
    }
    if (dayFirstLine != 0 || ambiguousLine == 0) {
        return TDateOrder::DayFirst;
    }
    problem = "the dates read both day first and month first (line " +
              std::to_string(ambiguousLine) + "); say which with --day-first or --month-first";
    return TDateOrder::Unknown;
}

// A key that tells any two valid dates apart.
uint32_t DateKey(const TDrawDate& date) {
    return static_cast<uint32_t>(date.Year) << 16 | static_cast<uint32_t>(date.Month) << 8 |
           static_cast<uint32_t>(date.Day);
}

TDrawHistory ReadRows(std::vector<TRow>& rows, TDateOrder order) {
    TDrawHistory history;
    if (rows.empty()) {
        history.Problem = "the file holds no rows";
        return history;
    }
    // The header is among the rows before the first one with a date: the last of them that
    // names every column needed. Rows above it that are no draw's are titles. A row of six
    // numbers or more is a draw's wherever it stands, and so is every row below the header:
    // when such a row cannot be read, it is refused with its line like any other.
    auto hasDate = [](const TRow& row) {
        return std::any_of(row.Fields.begin(), row.Fields.end(), [](const std::string& field) {
            return RecognizeDate(Trimmed(field)).has_value();
        });
    };
    const size_t firstDated =
        static_cast<size_t>(std::find_if(rows.begin(), rows.end(), hasDate) - rows.begin());
    size_t headerAt = NoColumn;
    bool anyCandidate = false;
    TColumns columns;
    for (size_t i = firstDated; i-- > 0;) {
        if (IsDrawLike(rows[i])) {
            continue;
        }
        const TColumns found = ColumnsOfHeader(rows[i].Fields);
        const std::string problem = ColumnsProblem(found);
        if (!anyCandidate) {
            history.Problem = problem; // the header's problem is the nearest row's
            anyCandidate = true;
        }
        if (problem.empty()) {
            headerAt = i;
            columns = found;
            history.Problem.clear();
            break;
        }
    }
    if (!history.Problem.empty()) {
        if (firstDated == rows.size()) {
            history.Problem = "no row holds a date";
        }
        return history;
    }
    const bool header = headerAt != NoColumn;
    if (header) {
        std::vector<TRow> data;
        data.reserve(rows.size() - headerAt - 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > headerAt || (i < headerAt && IsDrawLike(rows[i]))) {
                data.push_back(std::move(rows[i]));
            }
        }
        rows = std::move(data);
    }
    std::vector<TRowTexts> texts;
    texts.reserve(rows.size());
    for (const TRow& row : rows) {
        TRowTexts rowTexts;
        rowTexts.Problem = row.Problem;
        if (rowTexts.Problem.empty()) {
            rowTexts.Problem = LongFieldProblem(row, header ? &columns : nullptr);
        }
        if (rowTexts.Problem.empty()) {
            rowTexts = header ? TextsByColumns(row, columns) : TextsByPosition(row);
        }
        texts.push_back(std::move(rowTexts));
    }
    history.RowsRead = static_cast<int64_t>(rows.size());
    if (order == TDateOrder::Unknown) {
        order = OrderOfFile(texts, rows, history.Problem);
        if (!history.Problem.empty()) {
            history.RowsRead = 0;
            return history;
        }
    }
    history.Order = order;

    std::map<uint32_t, size_t> byDate; // date -> place in Draws
    const TDrawDate today;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t line = rows[i].Line;
        std::string problem = texts[i].Problem;
        std::optional<TDrawDate> date;
        std::optional<TResultNumbers> numbers;
        if (problem.empty()) {
            date = DateOfRow(texts[i].Date, order, problem);
        }
        if (problem.empty()) {
            numbers = NumbersOfRow(texts[i].Numbers, problem);
        }
        if (problem.empty()) {
            auto [found, added] = byDate.try_emplace(DateKey(*date), history.Draws.size());
            if (added) {
                history.Draws.push_back({*date, *numbers, line});
                if (*date > today) {
                    history.Warnings.push_back({line, "the draw of " +
                                                          date->Format(TDateForm::ShortForm) +
                                                          " is dated after today"});
                }
                continue;
            }
            const THistoryDraw& first = history.Draws[found->second];
            if (first.Numbers == *numbers) {
                continue; // the same draw twice
            }
            problem = "another row for " + date->Format(TDateForm::ShortForm) + " (line " +
                      std::to_string(first.Line) + ") has other numbers";
        }
        history.Refusals.push_back({line, problem});
    }
    return history;
}

} // namespace

std::string NormalizedColumnName(std::string_view name) {
    std::string normalized;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            normalized += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return normalized;
}

TDrawHistory ReadDrawHistory(std::string_view text, TDateOrder order) {
    try {
        std::vector<TRow> rows;
        if (!ForEachCsvRow(
                text,
                [&rows](const TCsvRow& row) {
                    rows.push_back({std::vector<std::string>(row.Fields.begin(), row.Fields.end()),
                                    row.Line, std::string(row.Problem)});
                    return true;
                },
                GuessCsvDelimiter(text))) {
            TDrawHistory history;
            history.Problem = "not enough memory to read it";
            return history;
        }
        return ReadRows(rows, order);
    } catch (const std::bad_alloc&) {
        TDrawHistory history;
        history.Problem = "not enough memory to read it";
        return history;
    }
}

} // namespace numbora
