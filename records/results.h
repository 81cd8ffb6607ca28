#pragma once

// The lottery results collection: the draws of one results file (".lot"), oldest first, at
// most one per date. Every result that enters it, typed or read, is validated here, and
// the collection reports every refusal and failure to the user itself.

#include "platform/core/message_box.h"
#include "records/record_file.h"
#include "records/result.h"
#include "records/sorted_array.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace numbora {

class TResults final : public TRecordFile {
public:
    // Binds the collection to `fileName` (null for a new collection) and reads the file.
    TResults(TWindowHandle owner, const char* fileName, bool autoSave);

    bool IsValid() const { return Items != nullptr; }
    // Empties the collection and loads its file again (nothing without a file name); what
    // the reading came to.
    TReadSummary ReadResultsFromFile(TWindowHandle owner);

    int16_t GetCount() const;
    // Position 0 is the oldest. Out of range: false, an empty text and seven zeros.
    bool GetResult(int position, std::string& dateText, TResultNumbers& numbers) const;
    // The stored result at a position, or null out of range.
    const TResult* GetResultAt(int position) const;
    bool GetResultByDate(std::string_view dateText, TResultNumbers& numbers) const;
    bool HasResult(std::string_view dateText) const;

    // `numbers` are the six winning numbers in any order, then the bonus. With
    // `askAboutDate`, a future date, a date before the first draw and a day other than
    // Saturday are put to the user.
    bool AddResult(TWindowHandle owner, std::string_view dateText, const TResultNumbers& numbers,
                   bool askAboutDate);
    // Gives the result of that date new numbers; the date itself cannot change.
    bool ModifyResult(TWindowHandle owner, std::string_view dateText,
                      const TResultNumbers& numbers);
    bool DeleteResult(TWindowHandle owner, int position);

protected:
    bool HasItems() const override { return Items != nullptr; }
    void WriteLines(std::string& out) const override;

private:
    enum class TMode { MustBeNew, MustExist };

    // Why a result cannot be stored, or null. `stored` tells whether a result of that date
    // is stored.
    static const char* RefusalReason(TMode mode, const TDrawDate& date,
                                     const TResultNumbers& numbers, bool stored);
    bool ValidateResult(TWindowHandle owner, TMode mode, int64_t line, const TDrawDate& date,
                        const TResultNumbers& numbers, bool askAboutDate, bool stored) const;
    static bool ConfirmDate(TWindowHandle owner, const char* question, const TDrawDate& date);

    std::unique_ptr<TSortedArray<TResult>> Items;
};

} // namespace numbora
