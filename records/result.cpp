#include "records/result.h"

#include "records/record_text.h"

#include <algorithm>

namespace numbora {

TResult::TResult(const TDrawDate& date, const TResultNumbers& numbers)
    : Date(date), Bonus(numbers[6]) {
    std::copy_n(numbers.begin(), Numbers.size(), Numbers.begin());
    std::sort(Numbers.begin(), Numbers.end());
}

TResultNumbers TResult::GetNumbers() const {
    TResultNumbers numbers{};
    std::copy(Numbers.begin(), Numbers.end(), numbers.begin());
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

} // namespace numbora
