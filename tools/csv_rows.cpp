#include "tools/csv_rows.h"

#include <algorithm>
#include <array>
#include <csv.h>
#include <new>

namespace numbora {
namespace {

struct TRowState {
    const TCsvRowHandler* Row = nullptr;
    std::vector<std::string> Fields;
    int64_t StartLine = 0;
    bool OutOfMemory = false;
};

void EndOfField(void* data, size_t size, void* state) {
    auto* rows = static_cast<TRowState*>(state);
    try {
        rows->Fields.emplace_back(static_cast<const char*>(data), size);
    } catch (const std::bad_alloc&) {
        rows->OutOfMemory = true;
    }
}

void EndOfRow(int, void* state) {
    auto* rows = static_cast<TRowState*>(state);
    const bool blank = std::all_of(rows->Fields.begin(), rows->Fields.end(),
                                   [](const std::string& field) { return field.empty(); });
    if (!blank && !rows->OutOfMemory) {
        try {
            (*rows->Row)(rows->Fields, rows->StartLine);
        } catch (const std::bad_alloc&) {
            rows->OutOfMemory = true; // never thrown through the parser, which is C
        }
    }
    rows->Fields.clear();
}

// The length of the physical line at the start of `text`, its line end included: LF,
// CR LF or a lone CR.
size_t LineLength(std::string_view text) {
    size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return text.size();
    }
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
        return end + 2;
    }
    return end + 1;
}

} // namespace

char GuessCsvDelimiter(std::string_view text) {
    constexpr std::string_view candidates = ",;\t";
    while (!text.empty()) {
        const std::string_view line = text.substr(0, LineLength(text));
        text.remove_prefix(line.size());
        std::array<int, candidates.size()> counts{};
        bool quoted = false;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (size_t at = candidates.find(c); !quoted && at != std::string_view::npos) {
                ++counts[at];
            }
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        if (*most > 0) {
            return candidates[static_cast<size_t>(most - counts.begin())];
        }
    }
    return ',';
}

bool ForEachCsvRow(std::string_view text, const TCsvRowHandler& row, char delimiter) {
    csv_parser parser{};
    if (csv_init(&parser, 0) != 0) {
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    if (delimiter == '\t') {
        // A tab separates; only blanks are trimmed about a field.
        csv_set_space_func(&parser, [](unsigned char c) { return c == ' ' ? 1 : 0; });
    }
    TRowState state;
    state.Row = &row;
    // The parser is fed one physical line at a time, so that a row's first line is known:
    // the last line that began while the parser had not begun a row (its state 0, which
    // blank lines and blanks alone leave as it is).
    int64_t line = 0;
    bool ok = true;
    while (!text.empty() && ok) {
        const size_t length = LineLength(text);
        const std::string_view piece = text.substr(0, length);
        ++line;
        if (parser.pstate == 0) {
            state.StartLine = line;
        }
        ok = csv_parse(&parser, piece.data(), piece.size(), EndOfField, EndOfRow, &state) ==
                 piece.size() &&
             !state.OutOfMemory;
        text.remove_prefix(length);
    }
    if (ok) {
        csv_fini(&parser, EndOfField, EndOfRow, &state);
    }
    csv_free(&parser);
    return ok && !state.OutOfMemory;
}

} // namespace numbora
