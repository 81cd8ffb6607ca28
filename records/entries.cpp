#include "records/entries.h"

#include "platform/text_helpers.h"
#include "records/record_text.h"
#include "records/results.h"

#include <new>
#include <unordered_set>
#include <vector>

namespace numbora {
namespace {

constexpr const char* LoadCaption = "Numbora - Load Entries";
constexpr const char* InvalidCaption = "Numbora - Invalid Entry";

const TRecordFileTexts EntriesTexts = {
    "Unable to write regular entries file ",      "Numbora - Regular Entries", "untitled.ent",
    "Unable to open regular entries file ",       TIcon::Exclamation,          LoadCaption,
    "Not enough memory to load regular entries.", "regular entries file"};

// A key that tells apart any two entries whose numbers are all 1 to 49 (sorted); other
// entries are never stored, so they need none.
std::optional<uint64_t> EntryKey(const TEntry& entry) {
    uint64_t key = 0;
    for (int16_t number : entry.GetNumbers()) {
        if (number < 1 || number > 49) {
            return std::nullopt;
        }
        key = key << 6 | static_cast<uint64_t>(number);
    }
    return key;
}

} // namespace

TEntries::TEntries(TWindowHandle owner, const char* fileName, const char* waveFileName,
                   bool autoSave)
    : TRecordFile(fileName, autoSave, EntriesTexts) {
    SetString(WaveFileName, waveFileName);
    try {
        Items = std::make_unique<TSortedArray<TEntry>>();
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to load regular entries", "Numbora - Error",
                   TIcon::Stop, TButtons::Ok);
        return;
    }
    ReadEntriesFromFile(owner);
}

void TEntries::ReadEntriesFromFile(TWindowHandle owner) {
    Changed = false;
    if (!Items || !FileName) {
        return;
    }
    Items->Clear();
    std::string content;
    if (!ReadFileText(owner, content)) {
        return;
    }
    // Checked in file order against the entries accepted before, ordered once at the end.
    std::vector<TEntry> accepted;
    int64_t refused = 0;
    bool outOfMemory = false;
    try {
        std::unordered_set<uint64_t> keys;
        ForEachLine(content, [&](std::string_view text, int64_t line) {
            if (text.empty() || IsComment(text)) {
                return true;
            }
            std::string_view fields[6];
            size_t count = SplitFields(text, fields, 6);
            TEntryNumbers numbers{};
            for (size_t i = 0; i < count; ++i) {
                numbers[i] = ReadNumberField(fields[i]);
            }
            TEntry entry(numbers);
            std::optional<uint64_t> key = EntryKey(entry);
            if (const char* reason = RefusalReason(numbers, key && keys.contains(*key))) {
                ReadIncomplete = true;
                if (++refused <= ShownRefusals) {
                    ShowRefusal(owner, reason, line);
                }
                return true;
            }
            if (accepted.size() == static_cast<size_t>(MaxRecords)) {
                ReadIncomplete = true;
                MessageBeep(TIcon::Exclamation);
                MessageBox(owner,
                           FileTitle.value_or("") + " holds more than " +
                               std::to_string(MaxRecords) + " entries.\nLine " +
                               std::to_string(line) + " and the lines after it were ignored.",
                           LoadCaption, TIcon::Exclamation, TButtons::Ok);
                return false;
            }
            accepted.push_back(entry);
            keys.insert(*key);
            return true;
        });
    } catch (const std::bad_alloc&) {
        // The entries read so far stay; the program goes on.
        outOfMemory = true;
        ReadIncomplete = true;
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to load regular entries.", LoadCaption, TIcon::Stop,
                   TButtons::Ok);
    }
    ReportMoreRefusals(owner, refused, InvalidCaption);
    Items->Assign(std::move(accepted));
    if (Items->IsEmpty() && !outOfMemory) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner, FileTitle.value_or("") + " does not contain any valid entries.",
                   "Numbora - No Entries", TIcon::Exclamation, TButtons::Ok);
    }
}

int16_t TEntries::GetCount() const {
    return Items ? static_cast<int16_t>(Items->GetCount()) : 0;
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
    return Items && Items->Contains(TEntry(numbers));
}

const char* TEntries::RefusalReason(const TEntryNumbers& numbers, bool stored) {
    return stored ? "An entry already exists for these numbers"
                  : NumbersProblem(numbers.data(), numbers.size());
}

void TEntries::ShowRefusal(TWindowHandle owner, const char* reason, int64_t line) const {
    MessageBeep(TIcon::Exclamation);
    MessageBox(owner, RefusalText(reason, line, FileName.value_or(""), "This entry ignored."),
               InvalidCaption, TIcon::Exclamation, TButtons::Ok);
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
    if (!Items) {
        return false;
    }
    if (GetCount() >= MaxRecords) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner,
                   "Cannot add entry: an entries file holds at most " + std::to_string(MaxRecords) +
                       " entries.",
                   "Numbora - Add Entry", TIcon::Exclamation, TButtons::Ok);
        return false;
    }
    if (!ValidateEntry(owner, 0, numbers, HasEntry(numbers))) {
        return false;
    }
    try {
        Items->Add(TEntry(numbers));
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to add entry.", "Numbora - Add Entry", TIcon::Stop,
                   TButtons::Ok);
        return false;
    }
    MarkChanged(owner);
    return true;
}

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
            for (size_t i = 0; i < 6; ++i) {
                if (number == numbers[i]) {
                    ++matches;
                }
            }
            if (number == numbers[6]) {
                bonus = true;
            }
        }
        if (matches == 5 && bonus) {
            ++outcome.MatchCounts[FiveMatchesAndBonus];
        } else {
            ++outcome.MatchCounts[static_cast<size_t>(matches)];
        }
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
    out.reserve(out.size() + Items->GetCount() * 20);
    for (const TEntry& entry : *Items) {
        entry.Write(out);
    }
}

} // namespace numbora
