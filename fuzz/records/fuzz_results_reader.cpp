// Reads any bytes as a results file: every accepted result must be valid, the collection in
// date order with no date twice, and saving then reading again must give the same file.

#include "fuzz/records/fuzz_support.h"
#include "records/results.h"

#include <cstdint>
#include <string>

using namespace numbora;

namespace {

void CheckValid(const TResults& results) {
    NUMBORA_FUZZ_CHECK(results.GetCount() >= 0 && results.GetCount() <= MaxRecords);
    for (int i = 0; i < results.GetCount(); ++i) {
        const TResult* result = results.GetResultAt(i);
        NUMBORA_FUZZ_CHECK(result != nullptr);
        NUMBORA_FUZZ_CHECK(result->GetDate().IsValid());
        if (i > 0) {
            NUMBORA_FUZZ_CHECK(results.GetResultAt(i - 1)->GetDate() < result->GetDate());
        }
        TResultNumbers numbers = result->GetNumbers();
        for (size_t j = 0; j < numbers.size(); ++j) {
            NUMBORA_FUZZ_CHECK(numbers[j] >= 1 && numbers[j] <= 49);
            for (size_t k = 0; k < j; ++k) {
                NUMBORA_FUZZ_CHECK(numbers[k] != numbers[j]);
            }
            if (j > 0 && j < 6) {
                NUMBORA_FUZZ_CHECK(numbers[j - 1] < numbers[j]);
            }
        }
        NUMBORA_FUZZ_CHECK(results.HasResult(result->GetDate().Format(TDateForm::ShortForm)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::TQuietBoxes boxes;
    SetMessageBoxes(&boxes);
    std::string path = fuzz::WriteScratch("input.lot", data, size);
    TResults results(nullptr, path.c_str(), false);
    NUMBORA_FUZZ_CHECK(results.IsValid());
    NUMBORA_FUZZ_CHECK(!results.IsChanged());
    CheckValid(results);

    std::string saved = fuzz::ScratchDir() + "/saved.lot";
    NUMBORA_FUZZ_CHECK(results.SaveAs(nullptr, saved.c_str()));
    long shownBefore = boxes.Shown;
    TResults again(nullptr, saved.c_str(), false);
    NUMBORA_FUZZ_CHECK(again.GetCount() == results.GetCount());
    // A saved file reads back without a single refusal (only an empty one says so).
    NUMBORA_FUZZ_CHECK(boxes.Shown - shownBefore == (results.GetCount() == 0 ? 1 : 0));
    for (int i = 0; i < results.GetCount(); ++i) {
        std::string first;
        std::string second;
        results.GetResultAt(i)->Write(first);
        again.GetResultAt(i)->Write(second);
        NUMBORA_FUZZ_CHECK(first == second);
    }
    return 0;
}
