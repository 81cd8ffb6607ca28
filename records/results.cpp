#include "records/results.h"

#include "records/file_io.h"
#include "records/record_text.h"

#include <new>
#include <unordered_set>
#include <vector>

namespace numbora {
namespace {

constexpr const char* LoadCaption = "Numbora - Load Lottery Results";

const TRecordFileTexts ResultsTexts = {"Unable to write lottery results file ",
                                       "Numbora - Lottery Results",
                                       "untitled.lot",
                                       "Unable to open lottery results file ",
                                       TIcon::Stop,
                                       LoadCaption,
                                       "Not enough memory to load previous results.",
                                       "lottery results file"};
constexpr const char* InvalidCaption = "Numbora - Invalid Result";
constexpr const char* FirstDrawText = "19/11/1994";
constexpr int Saturday = 7;

// A key that tells any two dates apart, valid or not.
uint32_t DateKey(const TDrawDate& date) {
    return static_cast<uint32_t>(static_cast<uint16_t>(date.Year)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(date.Month)) << 8 |
           static_cast<uint8_t>(date.Day);
}

} // namespace

TResults::TResults(TWindowHandle owner, const char* fileName, bool autoSave)
    : TRecordFile(fileName, autoSave, ResultsTexts) {
    try {
        Items = std::make_unique<TSortedArray<TResult>>();
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to load results", "Numbora - Error", TIcon::Stop,
                   TButtons::Ok);
        return;
    }
    ReadResultsFromFile(owner);
}

void TResults::ReadResultsFromFile(TWindowHandle owner) {
    Changed = false;
    if (!Items || !FileName) {
        return;
    }
    Items->Clear();
    std::string content;
    if (!ReadFileText(owner, content)) {
        return;
    }
    // Each line is checked against the dates accepted before it, in file order, so the
    // messages come in line order and the first of two equal dates stays; the results are
    // put in date order once at the end.
    std::vector<TResult> accepted;
    int64_t refused = 0;
    bool outOfMemory = false;
    try {
        std::unordered_set<uint32_t> dates;
        ForEachLine(content, [&](std::string_view text, int64_t line) {
            if (text.empty() || IsComment(text)) {
                return true;
            }
            std::string_view fields[8];
            size_t count = SplitFields(text, fields, 8);
            if (count == 0) {
                return true;
            }
            TDrawDate date(fields[0]);
            TResultNumbers numbers{};
            for (size_t i = 1; i < count; ++i) {
                numbers[i - 1] = ReadNumberField(fields[i]);
            }
            const bool stored = dates.contains(DateKey(date));
            if (const char* reason = RefusalReason(TMode::MustBeNew, date, numbers, stored)) {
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
                               std::to_string(MaxRecords) + " results.\nLine " +
                               std::to_string(line) + " and the lines after it were ignored.",
                           LoadCaption, TIcon::Exclamation, TButtons::Ok);
                return false;
            }
            accepted.emplace_back(date, numbers);
            dates.insert(DateKey(date));
            return true;
        });
    } catch (const std::bad_alloc&) {
        // The results read so far stay and the program goes on: ending it here would lose
        // the unsaved work of the other collection.
        outOfMemory = true;
        ReadIncomplete = true;
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to load previous results.", LoadCaption, TIcon::Stop,
                   TButtons::Ok);
    }
    ReportMoreRefusals(owner, refused, InvalidCaption);
    Items->Assign(std::move(accepted));
    if (Items->IsEmpty() && !outOfMemory) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner, FileTitle.value_or("") + " does not contain any valid results.",
                   "Numbora - No Results", TIcon::Exclamation, TButtons::Ok);
    }
}

int16_t TResults::GetCount() const {
    return Items ? static_cast<int16_t>(Items->GetCount()) : 0;
}

const TResult* TResults::GetResultAt(int position) const {
    if (position < 0 || position >= GetCount()) {
        return nullptr;
    }
    return &(*Items)[static_cast<size_t>(position)];
}

bool TResults::GetResult(int position, std::string& dateText, TResultNumbers& numbers) const {
    const TResult* result = GetResultAt(position);
    if (result == nullptr) {
        dateText.clear();
        numbers.fill(0);
        return false;
    }
    dateText = result->GetDateText();
    numbers = result->GetNumbers();
    return true;
}

bool TResults::GetResultByDate(std::string_view dateText, TResultNumbers& numbers) const {
    std::ptrdiff_t position = Items ? Items->Find(TResult(dateText)) : -1;
    if (position < 0) {
        numbers.fill(0);
        return false;
    }
    numbers = (*Items)[static_cast<size_t>(position)].GetNumbers();
    return true;
}

bool TResults::HasResult(std::string_view dateText) const {
    return Items && Items->Contains(TResult(dateText));
}

const char* TResults::RefusalReason(TMode mode, const TDrawDate& date,
                                    const TResultNumbers& numbers, bool stored) {
    if (mode == TMode::MustBeNew && stored) {
        return "A result for this date already exists";
    }
    if (mode == TMode::MustExist && !stored) {
        return "A result for this date does not exist";
    }
    if (!date.IsValid()) {
        return "Invalid date";
    }
    return NumbersProblem(numbers.data(), numbers.size());
}

void TResults::ShowRefusal(TWindowHandle owner, const char* reason, int64_t line) const {
    MessageBeep(TIcon::Exclamation);
    MessageBox(owner, RefusalText(reason, line, FileName.value_or(""), "This result ignored."),
               InvalidCaption, TIcon::Exclamation, TButtons::Ok);
}

bool TResults::ValidateResult(TWindowHandle owner, TMode mode, int64_t line, const TDrawDate& date,
                              const TResultNumbers& numbers, bool askAboutDate, bool stored) const {
    if (const char* reason = RefusalReason(mode, date, numbers, stored)) {
        ShowRefusal(owner, reason, line);
        return false;
    }
    if (!askAboutDate) {
        return true;
    }
    if (date > TDrawDate() &&
        !ConfirmDate(owner, "WARNING: %s is in the future.\n\nContinue with this date?", date)) {
        return false;
    }
    if (date < TDrawDate(FirstDrawText) &&
        !ConfirmDate(
            owner, "WARNING: %s is before the date of the first draw.\n\nContinue with this date?",
            date)) {
        return false;
    }
    if (date.DayOfWeek() != Saturday &&
        !ConfirmDate(owner, "WARNING: %s is not a Saturday.\n\nContinue with this date?", date)) {
        return false;
    }
    return true;
}

bool TResults::ConfirmDate(TWindowHandle owner, const char* question, const TDrawDate& date) const {
    std::string text = question;
    text.replace(text.find("%s"), 2, date.Format(TDateForm::ShortForm));
    MessageBeep(TIcon::Exclamation);
    return MessageBox(owner, text, "Numbora - Confirm Date", TIcon::Exclamation, TButtons::YesNo) ==
           TAnswer::Yes;
}

bool TResults::AddResult(TWindowHandle owner, std::string_view dateText,
                         const TResultNumbers& numbers, bool askAboutDate) {
    if (!Items) {
        return false;
    }
    if (GetCount() >= MaxRecords) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner,
                   "Cannot add result: a results file holds at most " + std::to_string(MaxRecords) +
                       " results.",
                   "Numbora - Add Lottery Result", TIcon::Exclamation, TButtons::Ok);
        return false;
    }
    TDrawDate date(dateText);
    if (!ValidateResult(owner, TMode::MustBeNew, 0, date, numbers, askAboutDate,
                        Items->Contains(TResult(date)))) {
        return false;
    }
    try {
        Items->Add(TResult(date, numbers));
    } catch (const std::bad_alloc&) {
        MessageBeep(TIcon::Stop);
        MessageBox(owner, "Not enough memory to add result.", "Numbora - Add Lottery Result",
                   TIcon::Stop, TButtons::Ok);
        return false;
    }
    MarkChanged(owner);
    return true;
}

bool TResults::ModifyResult(TWindowHandle owner, std::string_view dateText,
                            const TResultNumbers& numbers) {
    if (!Items) {
        return false;
    }
    TDrawDate date(dateText);
    std::ptrdiff_t position = Items->Find(TResult(date));
    if (!ValidateResult(owner, TMode::MustExist, 0, date, numbers, false, position >= 0)) {
        return false;
    }
    // The replacement has the same date, so it takes the same place; removing first leaves
    // room for it, and nothing can fail between the two steps.
    TResult replacement(date, numbers);
    Items->RemoveAt(static_cast<size_t>(position));
    Items->Add(replacement);
    MarkChanged(owner);
    return true;
}

bool TResults::DeleteResult(TWindowHandle owner, int position) {
    const TResult* result = GetResultAt(position);
    if (result == nullptr) {
        return false;
    }
    std::string dateText = result->GetDateText();
    std::ptrdiff_t found = Items->Find(TResult(dateText));
    if (found < 0) {
        return false;
    }
    if (MessageBox(owner, "Confirm deletion of lottery result for " + dateText + "?",
                   "Numbora - Delete Lottery Result", TIcon::Question,
                   TButtons::YesNo) != TAnswer::Yes) {
        return false;
    }
    Items->RemoveAt(static_cast<size_t>(found));
    MarkChanged(owner);
    return true;
}

void TResults::WriteLines(std::string& out) const {
    out.reserve(out.size() + Items->GetCount() * 32);
    for (const TResult& result : *Items) {
        result.Write(out);
    }
}

} // namespace numbora
