#pragma once

// The line rules that the results and entries files share: lines ending in LF or CR LF (the
// last one may lack it), comments starting with "!", fields separated by runs of "," and
// " ", numbers read by their leading digits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbora {

// Calls `line(text, number)` for each line of `content`, numbered from 1, without its line
// end. A line is read whole, however long.
template <typename F> void ForEachLine(std::string_view content, F&& line) {
    int64_t number = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end == std::string_view::npos) {
            end = content.size();
        }
        std::string_view text = content.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        if (!line(text, ++number)) {
            return;
        }
        start = next;
    }
}

inline bool IsComment(std::string_view line) {
    return !line.empty() && line.front() == '!';
}

// Splits `line` into at most `count` fields (later ones are ignored) and returns how many
// it found.
size_t SplitFields(std::string_view line, std::string_view* fields, size_t count);

// A number field read by its leading digits: blanks, an optional sign, then digits up to
// the first other character ("7x" reads 7); no digits read 0. A value that does not fit in
// 16 bits also reads 0, so it is refused as a missing number rather than wrapped into a
// valid one.
int16_t ReadNumberField(std::string_view field);

void AppendNumber(std::string& out, int value);

// The reason why a list of numbers cannot be stored, checked in the order given: a number
// outside 1 to 49 is "Invalid or missing number", a number equal to one before it
// "Duplicate number". Null when all are fine.
const char* NumbersProblem(const int16_t* numbers, size_t count);

// The text of a refusal: the reason, then either where the refused line is, or ".".
std::string RefusalText(const char* reason, int64_t line, const std::string& fileName,
                        const char* ignored);

} // namespace numbora
