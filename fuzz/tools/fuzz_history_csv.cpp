// Reads any bytes as a draw history, in each date order: every draw taken must be one a
// results file can hold, one per date, and every row must be accounted for with a line of
// the text. Every field is also put to the date recognition on its own.

#include "fuzz/fuzz_check.h"
#include "tools/date_recognition.h"
#include "tools/draw_history.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

using namespace numbora;

namespace {

int64_t LinesOf(std::string_view text) {
    int64_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

void CheckHistory(const TDrawHistory& history, int64_t lines) {
    if (!history.Problem.empty()) {
        NUMBORA_FUZZ_CHECK(history.Draws.empty() && history.Refusals.empty());
        return;
    }
    NUMBORA_FUZZ_CHECK(static_cast<int64_t>(history.Draws.size() + history.Refusals.size()) <=
                       history.RowsRead);
    std::set<std::tuple<int, int, int>> dates;
    for (const THistoryDraw& draw : history.Draws) {
        NUMBORA_FUZZ_CHECK(draw.Date.IsValid());
        NUMBORA_FUZZ_CHECK(dates.insert({draw.Date.Year, draw.Date.Month, draw.Date.Day}).second);
        NUMBORA_FUZZ_CHECK(draw.Line >= 1 && draw.Line <= lines);
        for (size_t i = 0; i < draw.Numbers.size(); ++i) {
            NUMBORA_FUZZ_CHECK(draw.Numbers[i] >= 1 && draw.Numbers[i] <= 49);
            for (size_t j = 0; j < i; ++j) {
                NUMBORA_FUZZ_CHECK(draw.Numbers[i] != draw.Numbers[j]);
            }
            if (i > 0 && i < 6) {
                NUMBORA_FUZZ_CHECK(draw.Numbers[i - 1] < draw.Numbers[i]);
            }
        }
        // The program reads back the date it will be written with.
        NUMBORA_FUZZ_CHECK(TDrawDate(draw.Date.Format(TDateForm::ShortForm)) == draw.Date);
    }
    for (size_t i = 0; i < history.Refusals.size(); ++i) {
        NUMBORA_FUZZ_CHECK(!history.Refusals[i].Reason.empty());
        NUMBORA_FUZZ_CHECK(history.Refusals[i].Line >= 1 && history.Refusals[i].Line <= lines);
        if (i > 0) {
            NUMBORA_FUZZ_CHECK(history.Refusals[i - 1].Line < history.Refusals[i].Line);
        }
    }
}

void CheckDate(std::string_view text) {
    const std::optional<TRecognizedDate> date = RecognizeDate(text);
    if (!date) {
        return;
    }
    NUMBORA_FUZZ_CHECK(date->First >= 0 && date->First <= 99);
    NUMBORA_FUZZ_CHECK(date->Second >= 0 && date->Second <= 99);
    NUMBORA_FUZZ_CHECK(date->Year >= 0 && date->Year <= 9999);
    NUMBORA_FUZZ_CHECK(date->WeekDay >= 0 && date->WeekDay <= 7);
    for (TDateOrder order : {TDateOrder::DayFirst, TDateOrder::MonthFirst}) {
        const TDrawDate resolved = date->Resolve(order);
        if (resolved.IsValid()) {
            NUMBORA_FUZZ_CHECK(resolved.DayOfWeek() >= 1 && resolved.DayOfWeek() <= 7);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int64_t lines = LinesOf(text);
    for (TDateOrder order : {TDateOrder::Unknown, TDateOrder::DayFirst, TDateOrder::MonthFirst}) {
        THistoryOptions options;
        options.Order = order;
        CheckHistory(ReadDrawHistory(text, options), lines);
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(",\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        CheckDate(text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
