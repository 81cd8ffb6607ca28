#pragma once

// The regular entries collection: the entries of one entries file (".ent") in ascending
// order, no two equal, and the wave file that is played when one of them wins. Every
// entry that enters it is validated here, and it reports refusals and failures itself.

#include "platform/core/message_box.h"
#include "records/entry.h"
#include "records/record_file.h"
#include "records/result.h"
#include "records/sorted_array.h"
#include "records/winning_entries.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace numbora {

class TResults;

class TEntries final : public TRecordFile {
public:
    // Binds the collection to `fileName` (null for a new collection) and reads the file.
    TEntries(TWindowHandle owner, const char* fileName, const char* waveFileName, bool autoSave);

    bool IsValid() const { return Items != nullptr; }
    // Empties the collection and loads its file again (nothing without a file name); what
    // the reading came to.
    TReadSummary ReadEntriesFromFile(TWindowHandle owner);

    int16_t GetCount() const;
    // Position 0 is the first in order. Out of range: false and six zeros.
    bool GetEntry(int position, TEntryNumbers& numbers) const;
    // The numbers in any order.
    bool HasEntry(const TEntryNumbers& numbers) const;
    bool AddEntry(TWindowHandle owner, const TEntryNumbers& numbers);
    // Replaces the entry at `position`; the new entry takes its place in the order. A
    // refused modify leaves the old entry where it was.
    bool ModifyEntry(TWindowHandle owner, int position, const TEntryNumbers& numbers);
    bool DeleteEntry(TWindowHandle owner, int position);

    // The wave file does not belong to the entries file and does not mark a change.
    void SetWaveFile(const char* waveFileName);
    const std::optional<std::string>& GetWaveFile() const { return WaveFileName; }

    // Checks every entry against the result (six winning numbers, then the bonus).
    TWinningEntries MatchAgainstResult(std::string_view dateText,
                                       const TResultNumbers& numbers) const;
    // Checks every entry and runs the winning entries dialog when an entry has three or
    // more matches, or always with `force`.
    void CheckAgainstResult(TWindowHandle owner, std::string_view dateText,
                            const TResultNumbers& numbers, bool force) const;
    // The same for the result at `position` of `results` (nothing when `results` is null).
    void CheckAgainstResultAt(TWindowHandle owner, const TResults* results, int position,
                              bool force) const;

protected:
    bool HasItems() const override { return Items != nullptr; }
    void WriteLines(std::string& out) const override;

private:
    // `stored` tells whether an equal entry is stored; `line` is 0 when the entry does not
    // come from the file.
    bool ValidateEntry(TWindowHandle owner, int64_t line, const TEntryNumbers& numbers,
                       bool stored) const;
    // Why an entry cannot be stored, or null; `stored` tells whether an equal one is.
    static const char* RefusalReason(const TEntryNumbers& numbers, bool stored);

    std::optional<std::string> WaveFileName;
    std::unique_ptr<TSortedArray<TEntry>> Items;
};

} // namespace numbora
