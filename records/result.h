#pragma once

// One draw: its date, the six winning numbers (ascending) and the bonus, which never sorts
// with the six. Results equal and order by their dates alone.

#include "records/draw_date.h"
#include "records/record_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbora {

// Six winning numbers, then the bonus.
using TResultNumbers = std::array<int16_t, 7>;

class TResult {
public:
    // A search key for lookups by date: numbers and bonus 0.
    explicit TResult(const TDrawDate& date) : Date(date) {}
    explicit TResult(std::string_view dateText) : Date(dateText) {}
    TResult(const TDrawDate& date, const TResultNumbers& numbers) : Date(date), Bonus(numbers[6]) {
        std::copy_n(numbers.begin(), Numbers.size(), Numbers.begin());
        SortSix(Numbers.data());
    }
    TResult(std::string_view dateText, const TResultNumbers& numbers)
        : TResult(TDrawDate(dateText), numbers) {}

    const TDrawDate& GetDate() const { return Date; }
    // The date in the padded form, 05/01/1995.
    std::string GetDateText() const { return Date.Format(TDateForm::PaddedForm); }
    // The six winning numbers ascending, then the bonus.
    TResultNumbers GetNumbers() const;
    const std::array<int16_t, 6>& GetWinningNumbers() const { return Numbers; }
    int16_t GetBonus() const { return Bonus; }

    // Appends the result's line of the results file, CR LF included.
    void Write(std::string& out) const;
    // The fields of a line of the results file by the files' rules (record_text.h): the
    // date, then up to seven numbers in the line's order, 0 where one is missing. False when
    // the line holds no field at all. A line as Write makes it is read in one pass.
    static bool ReadLine(std::string_view line, TDrawDate& date, TResultNumbers& numbers);
    // The same by the rules alone, field by field: what ReadLine gives for every line.
    static bool ReadLineByRules(std::string_view line, TDrawDate& date, TResultNumbers& numbers);

    bool operator==(const TResult& other) const { return Date == other.Date; }
    bool operator<(const TResult& other) const { return Date < other.Date; }

private:
    TDrawDate Date;
    std::array<int16_t, 6> Numbers{};
    int16_t Bonus = 0;
};

} // namespace numbora
