/*
 * Keeps the draws of one results file in date order and passes typed and read results through the
 * same checks. Construction allocates the array and reads the file; ReadResultsFromFile gathers
 * the accepted lines in a separate reader and assigns them in one go, while AddResult,
 * ModifyResult and DeleteResult change the array directly and then call MarkChanged. RefusalReason
 * decides for both routes, and ValidateResult adds the messages and the date questions for typed
 * results. Items stays null when its allocation fails, so the public members that use it test for
 * it first.
 */
#include "records/results.h"

#include "records/file_io.h"
#include "records/read_records.h"
#include "records/record_text.h"

#include <new>
#include <optional>

namespace numbora {
namespace {

const TRecordFileTexts ResultsTexts = {"Unable to write lottery results file ",
                                       "Numbora - Lottery Results",
                                       "untitled.lot",
                                       "Unable to open lottery results file ",
                                       TIcon::Stop,
                                       "Numbora - Load Lottery Results",
                                       "Not enough memory to load previous results.",
                                       "lottery results file",
                                       "results",
                                       "Numbora - Invalid Result",
                                       "This result ignored.",
                                       "Numbora - No Results"};
constexpr const char* FirstDrawText = "19/11/1994";
constexpr int Saturday = 7;

// A number of its own for every valid date, small for the dates of one file.
size_t DateKey(const TResult& result) {
    const TDrawDate& date = result.GetDate();
    // Every month counts as 31 days, which leaves gaps but gives no two valid dates the same key.
    // 19/11/1994 gives (24 * 12 + 10) * 31 + 18 = 9256, and the next day 9257.
    return (static_cast<size_t>(date.Year - 1970) * 12 + static_cast<size_t>(date.Month - 1)) * 31 +
           static_cast<size_t>(date.Day - 1);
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
        // Items is still null here, so IsValid answers false and no file is read.
        return;
    }
    ReadResultsFromFile(owner);
}

TReadSummary TResults::ReadResultsFromFile(TWindowHandle owner) {
    // Cleared before the early return, so a collection without a file also starts out unchanged.
    Changed = false;
    if (!Items || !FileName) {
        return {};
    }
    Items->Clear();
    // Each line is checked against the dates accepted before it, in file order, so the
    // messages come in line order and the first of two equal dates stays; the results are
    // put in date order once at the end, when they were not in it already.
    TReadRecords<TResult, DateKey> read;
    const TReadSummary summary =
        ReadRecords(owner, read, [&read](std::string_view text) -> TLineRecord<TResult> {
            // Each line ends in one of three ways: an empty record when it holds no field, a
            // reason when it is refused, or the result to keep.
            TDrawDate date = TDrawDate::Unset();
            TResultNumbers numbers{};
            if (!TResult::ReadLine(text, date, numbers)) {
                return {};
            }
            TResult result(date, numbers);
            // Only a valid date can be stored: an invalid one needs no lookup.
            const bool stored = result.GetDate().IsValid() && read.Contains(result);
            // The check gets the numbers in the order of the line; only the copy inside `result`
            // has its six sorted.
            if (const char* reason =
                    RefusalReason(TMode::MustBeNew, result.GetDate(), numbers, stored)) {
                return {std::nullopt, reason};
            }
            return {result};
        });
    Items->Assign(read.TakeByKeys());
    return summary;
}

int16_t TResults::GetCount() const {
    return Items ? static_cast<int16_t>(Items->GetCount()) : int16_t{0};
}

const TResult* TResults::GetResultAt(int position) const {
    // GetCount is 0 without Items, so this test also guards the dereference below.
    if (position < 0 || position >= GetCount()) {
        return nullptr;
    }
    // The pointer leads into the array's own storage, so adding, removing or reloading results can
    // leave it dangling.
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
    // Results compare by date alone, so a key without numbers finds the full result.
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
    // Whether the date is stored is settled first, so an unknown and invalid date given to
    // ModifyResult is reported as not existing rather than as invalid.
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

bool TResults::ValidateResult(TWindowHandle owner, TMode mode, int64_t line, const TDrawDate& date,
                              const TResultNumbers& numbers, bool askAboutDate, bool stored) const {
    if (const char* reason = RefusalReason(mode, date, numbers, stored)) {
        ShowRefusal(owner, reason, line);
        return false;
    }
    if (!askAboutDate) {
        return true;
    }
    // The questions come one after another and the first No refuses the result. A future date that
    // is not a Saturday is asked about twice.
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

bool TResults::ConfirmDate(TWindowHandle owner, const char* question, const TDrawDate& date) {
    std::string text = question;
    // The question must contain "%s": `replace` throws when `find` returns no position.
    text.replace(text.find("%s"), 2, date.Format(TDateForm::ShortForm));
    MessageBeep(TIcon::Exclamation);
    return MessageBox(owner, text, "Numbora - Confirm Date", TIcon::Exclamation, TButtons::YesNo) ==
           TAnswer::Yes;
}

bool TResults::AddResult(TWindowHandle owner, std::string_view dateText,
                         const TResultNumbers& numbers, bool askAboutDate) {
    constexpr const char* AddCaption = "Numbora - Add Lottery Result";
    if (!Items) {
        return false;
    }
    // A full collection is reported before the date and the numbers are looked at.
    if (GetCount() >= MaxRecords) {
        MessageBeep(TIcon::Exclamation);
        MessageBox(owner,
                   "Cannot add result: a results file holds at most " + std::to_string(MaxRecords) +
                       " results.",
                   AddCaption, TIcon::Exclamation, TButtons::Ok);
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
        MessageBox(owner, "Not enough memory to add result.", AddCaption, TIcon::Stop,
                   TButtons::Ok);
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
    // A position of -1 counts as not stored and is refused under MustExist, so RemoveAt below gets
    // a real position.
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
    // Looking the date up again gives the first result of that date, which is the one at
    // `position` as long as dates are unique.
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
    // Items must exist here. 32 bytes a line is an estimate: a full date, seven two-digit numbers
    // and CR LF take 10 + 21 + 2 = 33, and the string grows when needed.
    out.reserve(out.size() + Items->GetCount() * 32);
    for (const TResult& result : *Items) {
        result.Write(out);
    }
}

} // namespace numbora
