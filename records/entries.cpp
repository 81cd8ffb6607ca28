/*
 * Keeps a sorted collection of six-number entries, loaded from and written to a file, and checks
 * it against draw results. Loading, adding and modifying share one test, RefusalReason, so numbers
 * refused on adding are refused in a file too. Loading gathers the accepted entries in a separate
 * reader and hands them over in one go, while edits work on the sorted array directly and then
 * call MarkChanged. The array pointer stays null when its allocation fails; methods that use it
 * check for that first, except WriteLines, which relies on its caller.
 */
#include "records/entries.h"

#include "platform/core/text_helpers.h"
#include "records/read_records.h"
#include "records/record_text.h"
#include "records/results.h"

#include <array>
#include <new>
#include <optional>

namespace numbora {
namespace {

// The texts are matched to their fields by position, so their order must follow the declaration of
// TRecordFileTexts.
const TRecordFileTexts EntriesTexts = {"Unable to write regular entries file ",
                                       "Numbora - Regular Entries",
                                       "untitled.ent",
                                       "Unable to open regular entries file ",
                                       TIcon::Exclamation,
                                       "Numbora - Load Entries",
                                       "Not enough memory to load regular entries.",
                                       "regular entries file",
                                       "entries",
                                       "Numbora - Invalid Entry",
                                       "This entry ignored.",
                                       "Numbora - No Entries"};

// Binomial(n, k) for n up to 49 and k up to 6.
constexpr auto Binomials = [] {
    std::array<std::array<size_t, 7>, 50> table{};
    for (size_t n = 0; n < table.size(); ++n) {
        table[n][0] = 1;
        for (size_t k = 1; k < table[n].size() && k <= n; ++k) {
            // Pascal's rule: C(5,2) = C(4,1) + C(4,2) = 4 + 6 = 10. Row 0 never gets here because
            // k starts at 1, so n - 1 cannot wrap.
            table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0);
        }
    }
    return table;
}();

// The place of a storable entry (six different numbers from 1 to 49, ascending) among all
// of them, from 0 to 13,983,815.
size_t EntryKey(const TEntry& entry) {
    size_t key = 0;
    for (size_t i = 0; i < entry.GetNumbers().size(); ++i) {
        // Adding C(number - 1, i + 1) for each position numbers the combinations without gaps:
        // 1,2,3,4,5,6 gives 0, 1,2,3,4,5,7 gives C(6,6) = 1, and 44 to 49 give 13,983,815. A
        // number of 0 would index far outside the table, so entries must be validated before they
        // get here.
        key += Binomials[static_cast<size_t>(entry.GetNumbers()[i] - 1)][i + 1];
    }
    return key;
}

} // namespace

TEntries::TEntries(TWindowHandle owner, const char* fileName, const char* waveFileName,
                   bool autoSave)
    : TRecordFile(fileName, autoSave, EntriesTexts) {
    // Set before the allocation, so the wave file name is kept even when the collection cannot be
    // made.
    SetString(WaveFileName, waveFileName);
    try {
        Items = std::make_unique<TSortedArray<TEntry>>();
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to load regular entries", "Numbora - Error",
                   TIcon::Stop, TButtons::Ok);
        // Items stays null from here on, which IsValid reports and which makes later edits return
        // false and lookups come back empty.
        return;
    }
    ReadEntriesFromFile(owner);
}

TReadSummary TEntries::ReadEntriesFromFile(TWindowHandle owner) {
    Changed = false;
    if (!Items || !FileName) {
        return {};
    }
    Items->Clear();
    // Checked in file order against the entries accepted before, ordered once at the end
    // when they were not in order already.
    TReadRecords<TEntry, EntryKey> read;
    // The lambda judges one line at a time and returns either an entry or the reason for refusing
    // it. A missing number arrives as 0, so it is the number check that turns down a short line,
    // not ReadLine.
    const TReadSummary summary =
        ReadRecords(owner, read, [&read](std::string_view text) -> TLineRecord<TEntry> {
            TEntryNumbers numbers{};
            TEntry::ReadLine(text, numbers);
            TEntry entry(numbers);
            // Only six different numbers from 1 to 49 can be stored: others need no lookup.
            const bool stored =
                NumbersProblem(numbers.data(), numbers.size()) == nullptr && read.Contains(entry);
            if (const char* reason = RefusalReason(numbers, stored)) {
                return {std::nullopt, reason};
            }
            return {entry};
        });
    Items->Assign(read.Take());
    return summary;
}

int16_t TEntries::GetCount() const {
    // A missing array counts as 0 entries, so GetEntry turns down every position without touching
    // Items.
    return Items ? static_cast<int16_t>(Items->GetCount()) : int16_t{0};
}

bool TEntries::GetEntry(int position, TEntryNumbers& numbers) const {
    if (position < 0 || position >= GetCount()) {
        numbers.fill(0);
        return false;
    }
    numbers = (*Items)[static_cast<size_t>(position)].GetNumbers();
    return true;
}

bool TEntries::HasEntry(const TEntryNumbers& numbers) const {
    // The temporary TEntry sorts its copy, which is why the caller may give the numbers in any
    // order.
    return Items && Items->Contains(TEntry(numbers));
}

const char* TEntries::RefusalReason(const TEntryNumbers& numbers, bool stored) {
    // The caller decides `stored` because the place to look differs: loading searches its reader,
    // editing searches Items.
    return stored ? "An entry already exists for these numbers"
                  : NumbersProblem(numbers.data(), numbers.size());
}

bool TEntries::ValidateEntry(TWindowHandle owner, int64_t line, const TEntryNumbers& numbers,
                             bool stored) const {
    if (const char* reason = RefusalReason(numbers, stored)) {
        ShowRefusal(owner, reason, line);
        return false;
    }
    return true;
}

bool TEntries::AddEntry(TWindowHandle owner, const TEntryNumbers& numbers) {
    constexpr const char* AddCaption = "Numbora - Add Entry";
    if (!Items) {
        return false;
    }
    // Tested before the numbers are, so a full collection is reported even when the entry would be
    // refused anyway.
    if (GetCount() >= MaxRecords) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner,
                   "Cannot add entry: an entries file holds at most " + std::to_string(MaxRecords) +
                       " entries.",
                   AddCaption, TIcon::Exclamation, TButtons::Ok);
        return false;
    }
    if (!ValidateEntry(owner, 0, numbers, HasEntry(numbers))) {
        return false;
    }
    try {
        Items->Add(TEntry(numbers));
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to add entry.", AddCaption, TIcon::Stop, TButtons::Ok);
        return false;
    }
    // Reached only when Add succeeded; a failed add marks no change.
    MarkChanged(owner);
    return true;
}

// Giving an entry its own numbers again, even in another order, counts as a duplicate and is
// refused.
bool TEntries::ModifyEntry(TWindowHandle owner, int position, const TEntryNumbers& numbers) {
    if (!Items || position < 0 || position >= GetCount()) {
        return false;
    }
    // The new numbers must not be stored yet, the entry being modified included.
    if (!ValidateEntry(owner, 0, numbers, HasEntry(numbers))) {
        return false;
    }
    // The new entry is made before the old one goes, and the removal leaves room for it,
    // so a modify never loses the old entry without storing the new one.
    TEntry replacement(numbers);
    // The replacement may land at another position: with 1,2,3,4,5,6 and 1,2,3,4,5,8 stored,
    // changing the first to 1,2,3,4,5,9 puts it second. Callers must not reuse the old position
    // for it.
    Items->RemoveAt(static_cast<size_t>(position));
    Items->Add(replacement);
    MarkChanged(owner);
    return true;
}

bool TEntries::DeleteEntry(TWindowHandle owner, int position) {
    if (!Items || position < 0 || position >= GetCount()) {
        return false;
    }
    if (MessageBox(owner, "Confirm deletion of entry?", "Numbora - Delete Entry", TIcon::Question,
                   TButtons::YesNo) != TAnswer::Yes) {
        return false;
    }
    Items->RemoveAt(static_cast<size_t>(position));
    MarkChanged(owner);
    return true;
}

void TEntries::SetWaveFile(const char* waveFileName) {
    SetString(WaveFileName, waveFileName);
}

TWinningEntries TEntries::MatchAgainstResult(std::string_view dateText,
                                             const TResultNumbers& numbers) const {
    TWinningEntries outcome;
    outcome.ResultDateText = dateText;
    outcome.ResultNumbers = numbers;
    outcome.WaveFileName = WaveFileName;
    if (!Items) {
        return outcome;
    }
    outcome.Wins.reserve(Items->GetCount() + 1);
    for (const TEntry& entry : *Items) {
        int16_t matches = 0;
        bool bonus = false;
        for (int16_t number : entry.GetNumbers()) {
            // Only the six main numbers add to the matches; the bonus at index 6 is tested
            // separately below.
            for (size_t i = 0; i < 6; ++i) {
                if (number == numbers[i]) {
                    ++matches;
                }
            }
            if (number == numbers[6]) {
                bonus = true;
            }
        }
        // The bonus changes the category only with five matches. For the result 1,2,3,4,5,6 with
        // bonus 7, the entry 1,2,3,4,5,7 goes to FiveMatchesAndBonus, while 1,2,3,4,7,8 counts as
        // a plain four.
        if (matches == 5 && bonus) {
            ++outcome.MatchCounts[FiveMatchesAndBonus];
        } else {
            ++outcome.MatchCounts[static_cast<size_t>(matches)];
        }
        // Every entry gets a record here, those without a match included, so Wins is not a list of
        // winners.
        outcome.Wins.emplace_back(entry.GetNumbers(), matches, static_cast<int16_t>(bonus));
    }
    return outcome;
}

void TEntries::CheckAgainstResult(TWindowHandle owner, std::string_view dateText,
                                  const TResultNumbers& numbers, bool force) const {
    if (!Items) {
        return;
    }
    TWinningEntries outcome = MatchAgainstResult(dateText, numbers);
    bool win = false;
    for (const TWin& entryWin : outcome.Wins) {
        // The bonus does not help towards the three matches: two and the bonus open no dialog by
        // themselves.
        win = win || entryWin.Matches >= 3;
    }
    if (win || force) {
        RunWinningEntriesDialog(owner, outcome);
    }
}

void TEntries::CheckAgainstResultAt(TWindowHandle owner, const TResults* results, int position,
                                    bool force) const {
    if (!Items || results == nullptr) {
        return;
    }
    std::string dateText;
    TResultNumbers numbers{};
    results->GetResult(position, dateText, numbers);
    CheckAgainstResult(owner, dateText, numbers, force);
}

void TEntries::WriteLines(std::string& out) const {
    // Twenty bytes cover the longest line of two-digit numbers: 12 digits, 5 commas and CR LF make
    // 19. Items is used unchecked, so HasItems must be true before this is called.
    out.reserve(out.size() + Items->GetCount() * 20);
    for (const TEntry& entry : *Items) {
        entry.Write(out);
    }
}

} // namespace numbora
