// Reads any bytes as date text: a date is either unreadable (unset) or read; a valid date
// must read back from both of its written forms and step back to an earlier date.

#include "fuzz/records/fuzz_support.h"
#include "records/draw_date.h"

#include <cstdint>
#include <string_view>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TDrawDate date(text);
    if (!date.IsValid()) {
        NUMBORA_FUZZ_CHECK(date.DayOfWeek() == 0);
        TDrawDate same = date;
        same.PreviousDay();
        NUMBORA_FUZZ_CHECK(same == date);
        return 0;
    }
    NUMBORA_FUZZ_CHECK(date.Year >= 1970 && date.Month >= 1 && date.Month <= 12);
    NUMBORA_FUZZ_CHECK(date.Day >= 1 && date.Day <= date.DaysInMonth());
    NUMBORA_FUZZ_CHECK(date.DayOfWeek() >= 1 && date.DayOfWeek() <= 7);
    NUMBORA_FUZZ_CHECK(TDrawDate(date.Format(TDateForm::ShortForm)) == date);
    NUMBORA_FUZZ_CHECK(TDrawDate(date.Format(TDateForm::PaddedForm)) == date);
    TDrawDate before = date;
    before.PreviousDay();
    NUMBORA_FUZZ_CHECK(before < date);
    NUMBORA_FUZZ_CHECK(before.IsValid() || before == TDrawDate(31, 12, 1969));
    if (before.IsValid()) {
        NUMBORA_FUZZ_CHECK(before.DayOfWeek() % 7 + 1 == date.DayOfWeek());
    }
    return 0;
}
