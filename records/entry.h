#pragma once

// One regular entry: six numbers kept ascending. Entries equal and order by their numbers,
// position by position.

#include "records/record_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbora {

using TEntryNumbers = std::array<int16_t, 6>;

class TEntry {
public:
    // Copies the numbers and sorts them: 6,5,4,3,2,1 and 1,2,3,4,5,6 make the same entry.
    explicit TEntry(const TEntryNumbers& numbers) : Numbers(numbers) { SortSix(Numbers.data()); }

    const TEntryNumbers& GetNumbers() const { return Numbers; }
    // Appends the entry's line of the entries file, CR LF included.
    void Write(std::string& out) const;
    // The numbers of a line of the entries file by the files' rules (record_text.h), in the
    // line's order, 0 where one is missing. A line as Write makes it is read in one pass.
    static void ReadLine(std::string_view line, TEntryNumbers& numbers);
    // The same by the rules alone, field by field: what ReadLine gives for every line.
    static void ReadLineByRules(std::string_view line, TEntryNumbers& numbers);

    bool operator==(const TEntry& other) const { return Numbers == other.Numbers; }
    bool operator<(const TEntry& other) const { return Numbers < other.Numbers; }

private:
    TEntryNumbers Numbers;
};

} // namespace numbora
