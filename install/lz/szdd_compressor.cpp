#include "install/lz/szdd_compressor.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace numbora {
namespace {

// The LZSS of SZDD: a 4096-byte window that starts filled with blanks and is first written
// at 4096 - 16; an item is a literal byte, or a match of 3 to 18 bytes at an absolute
// window position (12 bits) in two bytes; a control byte before every eight items says,
// lowest bit first, which are literals (1).
constexpr size_t WindowSize = 4096;
constexpr size_t FirstPosition = WindowSize - 16;
constexpr size_t MinMatch = 3;
constexpr size_t MaxMatch = 18;
// Matches reach back only so far that their bytes are still in the expander's window.
constexpr size_t MaxDistance = WindowSize - MaxMatch;
constexpr int ChainLimit = 128;
constexpr size_t HashSize = 1 << 14;
constexpr int32_t None = -1;

size_t Hash(const uint8_t* bytes) {
    return (static_cast<size_t>(bytes[0]) << 6 ^ static_cast<size_t>(bytes[1]) << 3 ^ bytes[2]) &
           (HashSize - 1);
}

class TItemWriter {
public:
    explicit TItemWriter(std::vector<uint8_t>& out) : Out(out) {}
    ~TItemWriter() = default;
    TItemWriter(const TItemWriter&) = delete;
    TItemWriter& operator=(const TItemWriter&) = delete;

    void Literal(uint8_t byte) {
        Begin();
        Out[Control] |= static_cast<uint8_t>(1U << Count);
        Out.push_back(byte);
        ++Count;
    }
    void Match(size_t windowPosition, size_t length) {
        Begin();
        Out.push_back(static_cast<uint8_t>(windowPosition & 0xFF));
        Out.push_back(static_cast<uint8_t>((windowPosition >> 4 & 0xF0) | (length - MinMatch)));
        ++Count;
    }

private:
    void Begin() {
        if (Count == 8) {
            Count = 0;
        }
        if (Count == 0) {
            Control = Out.size();
            Out.push_back(0);
        }
    }

    std::vector<uint8_t>& Out;
    size_t Control = 0;
    unsigned Count = 0;
};

} // namespace

std::vector<uint8_t> CompressSzdd(std::span<const uint8_t> data, char missingChar) {
    const auto length = static_cast<uint32_t>(data.size());
    std::vector<uint8_t> out = {'S',
                                'Z',
                                'D',
                                'D',
                                0x88,
                                0xF0,
                                0x27,
                                0x33,
                                'A',
                                static_cast<uint8_t>(missingChar),
                                static_cast<uint8_t>(length & 0xFF),
                                static_cast<uint8_t>(length >> 8 & 0xFF),
                                static_cast<uint8_t>(length >> 16 & 0xFF),
                                static_cast<uint8_t>(length >> 24 & 0xFF)};
    out.reserve(out.size() + data.size() + data.size() / 8 + 1);

    // Hash chains over the last window of input positions.
    std::vector<int32_t> head(HashSize, None);
    std::array<int32_t, WindowSize> previous{};
    const size_t size = data.size();
    auto insert = [&](size_t position) {
        if (position + MinMatch <= size) {
            const size_t hash = Hash(&data[position]);
            previous[position % WindowSize] = head[hash];
            head[hash] = static_cast<int32_t>(position);
        }
    };

    TItemWriter items(out);
    size_t i = 0;
    while (i < size) {
        size_t bestLength = 0;
        size_t bestPosition = 0;
        if (i + MinMatch <= size) {
            const size_t longest = std::min(MaxMatch, size - i);
            int32_t candidate = head[Hash(&data[i])];
            for (int step = 0; candidate != None && step < ChainLimit; ++step) {
                const auto from = static_cast<size_t>(candidate);
                if (i - from > MaxDistance) {
                    break;
                }
                // The match may run on into the bytes it makes: the expander copies one by one.
                size_t matched = 0;
                while (matched < longest && data[from + matched] == data[i + matched]) {
                    ++matched;
                }
                if (matched > bestLength) {
                    bestLength = matched;
                    bestPosition = from;
                    if (matched == longest) {
                        break;
                    }
                }
                candidate = previous[from % WindowSize];
            }
        }
        if (bestLength >= MinMatch) {
            items.Match((bestPosition + FirstPosition) % WindowSize, bestLength);
            for (size_t k = 0; k < bestLength; ++k) {
                insert(i + k);
            }
            i += bestLength;
        } else {
            items.Literal(data[i]);
            insert(i);
            ++i;
        }
    }
    return out;
}

} // namespace numbora
