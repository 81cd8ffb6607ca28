#pragma once

// One regular entry checked against one result: its six numbers, how many of them are
// among the six winning numbers, and whether it holds the bonus.

#include <array>
#include <cstdint>
#include <string>

namespace numbora {

struct TWin {
    TWin() = default;
    // Copies the numbers and sorts them ascending.
    TWin(const std::array<int16_t, 6>& numbers, int16_t matches, int16_t bonus);

    // Equal when the six numbers are; matches and bonus take no part.
    bool operator==(const TWin& other) const { return Numbers == other.Numbers; }

    // Writes the entry's line of the winning entries list, for example
    // "  5, 12, 20, 33, 41, 48  :  5 matches and bonus", and returns `Matches`.
    int16_t GetText(std::string& line) const;

    std::array<int16_t, 6> Numbers{};
    int16_t Matches = 0;
    int16_t Bonus = 0;
};

} // namespace numbora
