/*
 * Sorts in place by passing over neighbours until a whole pass exchanges nothing: 3, 1, 2 becomes
 * 1, 2, 3 in the first pass, and the second ends the loop.
 */
#include "engine/sort_array.h"

#include <utility>

namespace numbora {

TSortArray::TSortArray(std::span<std::int16_t> array, bool ascending) {
    if (array.size() < 2) {
        return;
    }
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < array.size(); ++i) {
            const bool outOfOrder = ascending ? array[i] > array[i + 1] : array[i] < array[i + 1];
            if (outOfOrder) {
                std::swap(array[i], array[i + 1]);
                exchanged = true;
            }
        }
    }
}

// A count of zero or less becomes an empty span, since a negative one would convert to an enormous
// size.
TSortArray::TSortArray(std::int16_t* array, int count, bool ascending)
    : TSortArray(count > 0 ? std::span<std::int16_t>(array, static_cast<std::size_t>(count))
                           : std::span<std::int16_t>(),
                 ascending) {}

} // namespace numbora
