/*
 * Turns the raw bytes of a record file into UTF-8 text and its lines into fields and numbers, and
 * words the reasons for refusing a record. DecodeFileText has to run before LooksBinary and before
 * lines are split, since all later steps work on single bytes. SplitFields hands out views into
 * the line, which ReadNumberField reads one at a time. No state is kept between calls.
 */
#include "records/record_text.h"

#include <charconv>
#include <limits>
#include <new>

namespace numbora {
namespace {

bool IsSeparator(char c) {
    return c == ',' || c == ' ';
}

// Wider than IsSeparator: a tab does not end a field, it is only skipped in front of a number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Each branch's limit keeps the shifted lead bits within their byte. U+20AC takes the third branch
// and gives E2 82 AC. Surrogates must be replaced by the caller.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The UTF-16 text after the mark, as UTF-8. A lone surrogate and an odd last byte become
// U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    // Reads two bytes, so `at + 1` must lie inside the text.
    auto unit = [&](size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    constexpr char32_t Replacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size() / 2 + 4);
    size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        // The low half is read only if both its bytes are there; a high half without one stays a
        // surrogate and is replaced below.
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
            char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step then passes
                // over the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        AppendUtf8(out, code >= 0xD800 && code <= 0xDFFF ? Replacement : code);
    }
    if (at < bytes.size()) {
        AppendUtf8(out, Replacement);
    }
    return out;
}

} // namespace

bool DecodeFileText(std::string& content) {
    std::string_view bytes = content;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
        return true;
    }
    const bool little = bytes.starts_with("\xFF\xFE");
    const bool big = bytes.starts_with("\xFE\xFF");
    if (!little && !big) {
        return true;
    }
    try {
        // `bytes` is a view of `content`, so the result is built apart and assigned only when
        // complete; if memory runs out, `content` is unchanged.
        content = FromUtf16(bytes.substr(2), big);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool LooksBinary(std::string_view content) {
    return content.substr(0, 1024).find('\0') != std::string_view::npos;
}

// `fields` needs room for `count` views, valid only as long as the text behind `line`. Runs of
// separators never make an empty field: ",, 5 6" gives "5" and "6".
size_t SplitFields(std::string_view line, std::string_view* fields, size_t count) {
    size_t found = 0;
    size_t at = 0;
    while (found < count) {
        while (at < line.size() && IsSeparator(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        size_t start = at;
        while (at < line.size() && !IsSeparator(line[at])) {
            ++at;
        }
        fields[found++] = line.substr(start, at - start);
    }
    return found;
}

int16_t ReadNumberField(std::string_view field) {
    size_t at = 0;
    while (at < field.size() && IsBlank(field[at])) {
        ++at;
    }
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        negative = field[at] == '-';
        ++at;
    }
    int32_t value = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        value = value * 10 + (field[at] - '0');
        // Stopping here keeps `value` far from overflowing however many digits follow. The limit
        // is 32768, one above the maximum, so that "-32768" can still be read; a positive 32768 is
        // turned away after the sign is applied.
        if (value > std::numeric_limits<int16_t>::max() + 1) {
            return 0;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return 0;
    }
    return static_cast<int16_t>(value);
}

void AppendNumber(std::string& out, int value) {
    // The longest 32-bit value, "-2147483648", takes 11 characters, so the conversion cannot run
    // out of room.
    char text[16];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    out.append(text, end);
}

const char* NumbersProblem(const int16_t* numbers, size_t count) {
    // The numbers before the one checked are all from 1 to 49: a bit each tells them.
    uint64_t before = 0;
    for (size_t i = 0; i < count; ++i) {
        // Must precede the shift, which is undefined for a negative count or one of 64 and more.
        // For 5, 12, 5 the third number finds bit 5 set.
        if (numbers[i] < 1 || numbers[i] > 49) {
            return "Invalid or missing number";
        }
        const uint64_t bit = uint64_t{1} << numbers[i];
        if ((before & bit) != 0) {
            return "Duplicate number";
        }
        before |= bit;
    }
    return nullptr;
}

std::string RefusalText(const char* reason, int64_t line, const std::string& fileName,
                        const char* ignored) {
    std::string text = reason;
    // Line numbers start at 1, so 0 is free to mean a typed record, which has no place to name.
    if (line > 0) {
        text += " at line " + std::to_string(line) + " in file " + fileName + ".\n" + ignored;
    } else {
        text += ".";
    }
    return text;
}

} // namespace numbora
