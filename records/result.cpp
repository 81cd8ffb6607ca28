/*
 * Turns one draw into its line of text and back. Write puts out the date and the numbers as
 * stored; ReadLine takes that shape in a single forward pass and hands any other line to
 * ReadLineByRules, which splits it into fields. Both routes fill the same two output parameters.
 */
#include "records/result.h"

#include "records/record_text.h"

#include <algorithm>

namespace numbora {

TResultNumbers TResult::GetNumbers() const {
    TResultNumbers numbers{};
    std::copy(Numbers.begin(), Numbers.end(), numbers.begin());
    // The copy fills slots 0 to 5, so the bonus goes into the last one.
    numbers[6] = Bonus;
    return numbers;
}

void TResult::Write(std::string& out) const {
    AppendNumber(out, Date.Day);
    out += '/';
    AppendNumber(out, Date.Month);
    out += '/';
    AppendNumber(out, Date.Year);
    for (int16_t number : Numbers) {
        out += ',';
        AppendNumber(out, number);
    }
    out += ',';
    AppendNumber(out, Bonus);
    out += "\r\n";
}

bool TResult::ReadLine(std::string_view line, TDrawDate& date, TResultNumbers& numbers) {
    // "19/11/1994,3,5,12,23,34,47,8": a date with a day and a month that are not 0 and a
    // year of four digits that is no two-digit one, then seven numbers of one or two digits.
    const char* at = line.data();
    const char* const end = at + line.size();
    int day = 0;
    int month = 0;
    int year = 0;
    bool plain = ReadPlainDigits(at, end, 1, 2, day) && day > 0 && ReadPlainChar(at, end, '/') &&
                 ReadPlainDigits(at, end, 1, 2, month) && month > 0 &&
                 ReadPlainChar(at, end, '/') && ReadPlainDigits(at, end, 4, 4, year) &&
                 year >= 1000;
    for (size_t i = 0; plain && i < numbers.size(); ++i) {
        int number = 0;
        plain = ReadPlainChar(at, end, ',') && ReadPlainDigits(at, end, 1, 2, number);
        numbers[i] = static_cast<int16_t>(number);
    }
    // Text left over after the seventh number also ends up here; the rules then overwrite whatever
    // the loop has stored.
    if (!plain || at != end) {
        return ReadLineByRules(line, date, numbers);
    }
    // At most two and four digits were read, so 99 and 9999 are the largest values the casts meet.
    date =
        TDrawDate(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year));
    return true;
}

bool TResult::ReadLineByRules(std::string_view line, TDrawDate& date, TResultNumbers& numbers) {
    std::string_view fields[8];
    const size_t count = SplitFields(line, fields, 8);
    // Slots without a field keep this 0: a date and two numbers leave the last five at 0.
    numbers.fill(0);
    if (count == 0) {
        date = TDrawDate::Unset();
        return false;
    }
    date = TDrawDate(fields[0]);
    for (size_t i = 1; i < count; ++i) {
        numbers[i - 1] = ReadNumberField(fields[i]);
    }
    return true;
}

} // namespace numbora
