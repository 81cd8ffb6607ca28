#include "records/record_text.h"

#include <charconv>
#include <limits>

namespace numbora {
namespace {

bool IsSeparator(char c) {
    return c == ',' || c == ' ';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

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
    char text[16];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    out.append(text, end);
}

const char* NumbersProblem(const int16_t* numbers, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (numbers[i] < 1 || numbers[i] > 49) {
            return "Invalid or missing number";
        }
        for (size_t j = 0; j < i; ++j) {
            if (numbers[j] == numbers[i]) {
                return "Duplicate number";
            }
        }
    }
    return nullptr;
}

std::string RefusalText(const char* reason, int64_t line, const std::string& fileName,
                        const char* ignored) {
    std::string text = reason;
    if (line > 0) {
        text += " at line " + std::to_string(line) + " in file " + fileName + ".\n" + ignored;
    } else {
        text += ".";
    }
    return text;
}

} // namespace numbora
