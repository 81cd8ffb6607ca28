#pragma once

// The line rules that the results and entries files share: lines ending in LF, CR LF or CR
// (the last one may lack it), comments starting with "!", fields separated by runs of "," and
// " ", numbers read by their leading digits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbora {

// Calls `line(text, number)` for each line of `content`, numbered from 1, without its line
// end: LF, CR LF, or a lone CR as an old Mac editor writes. A line is read whole, however
// long; `line` returns false to stop.
template <typename F> void ForEachLine(std::string_view content, F&& line) {
    int64_t number = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        size_t next = content.size();
        if (end == std::string_view::npos) {
            end = content.size();
        } else {
            next = end + 1;
            if (content[end] == '\r' && next < content.size() && content[next] == '\n') {
                ++next;
            }
        }
        if (!line(content.substr(start, end - start), ++number)) {
            return;
        }
        start = next;
    }
}

// Turns the bytes of a file into the text its lines are read from: a UTF-8 byte-order mark
// is dropped, a file that starts with a UTF-16 one (either byte order) is decoded to UTF-8,
// anything it cannot hold becoming U+FFFD. False only when memory ran out.
bool DecodeFileText(std::string& content);

// True when the first kilobyte holds a NUL byte, which no text file of the program's does:
// the file is binary (or UTF-16 without its mark).
bool LooksBinary(std::string_view content);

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
