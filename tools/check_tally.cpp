#include "tools/check_tally.h"

#include "engine/engine_types.h"
#include "records/entries.h"

#include <bit>

namespace numbora {
namespace {

std::uint64_t BitsOf(const std::int16_t* numbers, std::size_t count) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bits |= std::uint64_t{1} << numbers[i];
    }
    return bits;
}

void Count(TCheckTally& tally, std::size_t draw, std::size_t entry, int matches, bool bonus) {
    const int checkClass = CheckClassOf(matches, bonus);
    ++tally.Counts[static_cast<std::size_t>(checkClass)];
    TEntryTally& own = tally.PerEntry[entry];
    ++own.Counts[static_cast<std::size_t>(checkClass)];
    if (own.BestClass < 0 || ClassRank(checkClass) > ClassRank(own.BestClass)) {
        own.BestClass = checkClass;
        own.BestDraw = draw;
    }
    if (matches >= 3) {
        tally.Hits.push_back({draw, entry, static_cast<std::int16_t>(matches), bonus});
    }
}

} // namespace

int CheckClassOf(int matches, bool bonus) {
    return matches == 5 && bonus ? FivePlusBonusClass : matches;
}

int ClassRank(int checkClass) {
    switch (checkClass) {
    case 6:
        return 7;
    case FivePlusBonusClass:
        return 6;
    default:
        return checkClass;
    }
}

bool TCheckTally::operator==(const TCheckTally& other) const {
    if (Draws != other.Draws || Entries != other.Entries || Counts != other.Counts ||
        PerEntry.size() != other.PerEntry.size() || Hits.size() != other.Hits.size()) {
        return false;
    }
    for (std::size_t i = 0; i < PerEntry.size(); ++i) {
        const TEntryTally& a = PerEntry[i];
        const TEntryTally& b = other.PerEntry[i];
        if (a.Counts != b.Counts || a.BestClass != b.BestClass || a.BestDraw != b.BestDraw) {
            return false;
        }
    }
    for (std::size_t i = 0; i < Hits.size(); ++i) {
        const TCheckHit& a = Hits[i];
        const TCheckHit& b = other.Hits[i];
        if (a.Draw != b.Draw || a.Entry != b.Entry || a.Matches != b.Matches ||
            a.Bonus != b.Bonus) {
            return false;
        }
    }
    return true;
}

TCheckTally CheckEntries(const std::vector<TEntryNumbers>& entries,
                         const std::vector<TResultNumbers>& draws) {
    TCheckTally tally;
    tally.Draws = static_cast<std::int64_t>(draws.size());
    tally.Entries = static_cast<std::int64_t>(entries.size());
    tally.PerEntry.resize(entries.size());
    std::vector<std::uint64_t> entryBits;
    entryBits.reserve(entries.size());
    for (const TEntryNumbers& entry : entries) {
        entryBits.push_back(BitsOf(entry.data(), entry.size()));
    }
    // Most pairs have no more than two matches and never reach a best class beyond what the
    // entry has had: they only count.
    std::vector<std::array<std::int64_t, 3>> small(entries.size());
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const TResultNumbers& draw = draws[d];
        const std::uint64_t winning = BitsOf(draw.data(), WinningCount);
        const std::uint64_t bonus = std::uint64_t{1} << draw[BonusPlace];
        for (std::size_t e = 0; e < entryBits.size(); ++e) {
            const int matches = std::popcount(entryBits[e] & winning);
            const bool hasBonus = (entryBits[e] & bonus) != 0;
            if (matches < 3 && tally.PerEntry[e].BestClass >= matches) {
                ++small[e][static_cast<std::size_t>(matches)];
            } else {
                Count(tally, d, e, matches, hasBonus);
            }
        }
    }
    for (std::size_t e = 0; e < entries.size(); ++e) {
        for (std::size_t k = 0; k < 3; ++k) {
            tally.PerEntry[e].Counts[k] += small[e][k];
            tally.Counts[k] += small[e][k];
        }
    }
    return tally;
}

TCheckTally CheckEntriesNaive(const TEntries& entries, const std::vector<TResultNumbers>& draws) {
    TCheckTally tally;
    tally.Draws = static_cast<std::int64_t>(draws.size());
    tally.Entries = entries.GetCount();
    tally.PerEntry.resize(static_cast<std::size_t>(tally.Entries));
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const TWinningEntries outcome = entries.MatchAgainstResult("", draws[d]);
        for (std::size_t e = 0; e < outcome.Wins.size(); ++e) {
            const TWin& win = outcome.Wins[e];
            Count(tally, d, e, win.Matches, win.Bonus != 0);
        }
    }
    return tally;
}

} // namespace numbora
