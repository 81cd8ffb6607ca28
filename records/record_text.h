#pragma once

// The line rules that the results and entries files share: lines ending in LF, CR LF or CR
// (the last one may lack it), comments starting with "!", fields separated by runs of "," and
// " ", numbers read by their leading digits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace numbora {

// True when `content` holds a CR that is not followed by LF: a line end of an old Mac
// editor. Written so that the compiler can check many bytes at once.
inline bool HasLoneCr(std::string_view content) {
    size_t lone = 0;
    for (size_t i = 0; i + 1 < content.size(); ++i) {
        lone +=
            static_cast<size_t>(content[i] == '\r') & static_cast<size_t>(content[i + 1] != '\n');
    }
    return lone > 0 || (!content.empty() && content.back() == '\r');
}

// Calls `line(text, number)` for each line of `content`, numbered from 1, without its line
// end: LF, CR LF, or a lone CR as an old Mac editor writes. A line is read whole, however
// long; `line` returns false to stop.
template <typename F> void ForEachLine(std::string_view content, F&& line) {
    int64_t number = 0;
    size_t start = 0;
    if (!HasLoneCr(content)) {
        // Every line ends at an LF (or the end), a CR before it belonging to the line end:
        // one search per line.
        while (start < content.size()) {
            const void* found = std::memchr(content.data() + start, '\n', content.size() - start);
            const size_t next =
                found != nullptr
                    ? static_cast<size_t>(static_cast<const char*>(found) - content.data()) + 1
                    : content.size();
            size_t end = found != nullptr ? next - 1 : next;
            if (end > start && content[end - 1] == '\r') {
                --end;
            }
            if (!line(content.substr(start, end - start), ++number)) {
                return;
            }
            start = next;
        }
        return;
    }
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

// From `fewest` to `most` digits at `at`, as a line the program writes has them, read and
// passed over; false when there are fewer or more.
inline bool ReadPlainDigits(const char*& at, const char* end, int fewest, int most, int& value) {
    value = 0;
    int digits = 0;
    while (at != end && *at >= '0' && *at <= '9') {
        if (++digits > most) {
            return false;
        }
        value = value * 10 + (*at++ - '0');
    }
    return digits >= fewest;
}

// The character at `at` is `expected`; passed over.
inline bool ReadPlainChar(const char*& at, const char* end, char expected) {
    if (at == end || *at != expected) {
        return false;
    }
    ++at;
    return true;
}

// Sorts six numbers ascending with a fixed network of twelve compare-and-swap steps, which
// does the same work for any order and so never waits on a guess of the processor.
inline void SortSix(int16_t* numbers) {
    int a = numbers[0];
    int b = numbers[1];
    int c = numbers[2];
    int d = numbers[3];
    int e = numbers[4];
    int f = numbers[5];
    // Both sides computed, then chosen: no jump for the processor to guess.
    auto step = [](int& low, int& high) {
        const int less = -static_cast<int>(high < low);
        const int difference = (low ^ high) & less;
        low ^= difference;
        high ^= difference;
    };
    step(b, c);
    step(a, c);
    step(a, b);
    step(e, f);
    step(d, f);
    step(d, e);
    step(a, d);
    step(b, e);
    step(c, f);
    step(c, e);
    step(b, d);
    step(c, d);
    numbers[0] = static_cast<int16_t>(a);
    numbers[1] = static_cast<int16_t>(b);
    numbers[2] = static_cast<int16_t>(c);
    numbers[3] = static_cast<int16_t>(d);
    numbers[4] = static_cast<int16_t>(e);
    numbers[5] = static_cast<int16_t>(f);
}

// The reason why a list of numbers cannot be stored, checked in the order given: a number
// outside 1 to 49 is "Invalid or missing number", a number equal to one before it
// "Duplicate number". Null when all are fine.
const char* NumbersProblem(const int16_t* numbers, size_t count);

// The text of a refusal: the reason, then either where the refused line is, or ".".
std::string RefusalText(const char* reason, int64_t line, const std::string& fileName,
                        const char* ignored);

} // namespace numbora
