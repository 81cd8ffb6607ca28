/*
 * Reads a 16-bit number from the front of a text in one pass, collecting the magnitude in 32 bits
 * and applying sign and range at the end.
 */
#include "widgets/number_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace numbora {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

int16_t NumberFromText(const QString& text) {
    constexpr int32_t Largest = std::numeric_limits<int16_t>::max();
    constexpr int32_t Smallest = std::numeric_limits<int16_t>::min();
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Only the digits 0 to 9 count; the magnitude stops growing once it is out of range.
    int32_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The cap is 32768, one above the largest value, so that -32768 stays reachable. From the
        // cap another digit gives at most 327689, far from overflow: "40000" ends as 32767,
        // "-40000" as -32768.
        magnitude = std::min<int32_t>(magnitude * 10 + (text[i].unicode() - u'0'), Largest + 1);
    }
    const int32_t value = negative ? -magnitude : magnitude;
    return static_cast<int16_t>(std::clamp(value, Smallest, Largest));
}

} // namespace numbora
