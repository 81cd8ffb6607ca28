#pragma once

#include <cstdint>
#include <span>

namespace numbora {

// Sorts 16-bit numbers in place the moment it is constructed: a bubble sort that never
// exchanges equal elements. Used as a temporary, TSortArray(numbers, count, true);
class TSortArray {
public:
    TSortArray(std::span<std::int16_t> array, bool ascending);
    TSortArray(std::int16_t* array, int count, bool ascending);
};

} // namespace numbora
