// Reads any bytes as an entries file: every accepted entry must be valid, the collection in
// order with no entry twice, saving then reading again must give the same entries, and the
// matching counts must add up.

#include "fuzz/records/fuzz_support.h"
#include "records/entries.h"

#include <cstdint>
#include <string>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the object outlives this call and its count of shown boxes runs on from input to
    // input.
    static fuzz::TQuietBoxes boxes;
    SetMessageBoxes(&boxes);
    std::string path = fuzz::WriteScratch("input.ent", data, size);
    TEntries entries(nullptr, path.c_str(), nullptr, false);
    NUMBORA_FUZZ_CHECK(entries.IsValid());
    NUMBORA_FUZZ_CHECK(entries.GetCount() >= 0 && entries.GetCount() <= MaxRecords);
    TEntryNumbers previous{};
    for (int i = 0; i < entries.GetCount(); ++i) {
        TEntryNumbers numbers{};
        NUMBORA_FUZZ_CHECK(entries.GetEntry(i, numbers));
        for (size_t j = 0; j < numbers.size(); ++j) {
            NUMBORA_FUZZ_CHECK(numbers[j] >= 1 && numbers[j] <= 49);
            NUMBORA_FUZZ_CHECK(j == 0 || numbers[j - 1] < numbers[j]);
        }
        // Strictly less than the entry before, which proves the order and rules out duplicates in
        // one comparison.
        NUMBORA_FUZZ_CHECK(i == 0 || previous < numbers);
        NUMBORA_FUZZ_CHECK(entries.HasEntry(numbers));
        previous = numbers;
    }

    TWinningEntries outcome = entries.MatchAgainstResult("19/11/1994", {1, 2, 3, 4, 5, 6, 7});
    NUMBORA_FUZZ_CHECK(outcome.Wins.size() == static_cast<size_t>(entries.GetCount()));
    // Each entry must fall under exactly one match count, so the counts add up to the size of the
    // collection.
    int total = 0;
    for (int16_t count : outcome.MatchCounts) {
        NUMBORA_FUZZ_CHECK(count >= 0);
        total += count;
    }
    NUMBORA_FUZZ_CHECK(total == entries.GetCount());

    std::string saved = fuzz::ScratchDir() + "/saved.ent";
    NUMBORA_FUZZ_CHECK(entries.SaveAs(nullptr, saved.c_str()));
    // Noted just before the second reading, because boxes shown for the raw input are already in
    // the running count. The difference then belongs to the saved file alone: one box if it is
    // empty, otherwise none.
    long shownBefore = boxes.Shown;
    TEntries again(nullptr, saved.c_str(), nullptr, false);
    NUMBORA_FUZZ_CHECK(boxes.Shown - shownBefore == (entries.GetCount() == 0 ? 1 : 0));
    // Comes before the loop so that each index below is valid in both collections; otherwise a
    // missing entry could be compared as zeros.
    NUMBORA_FUZZ_CHECK(again.GetCount() == entries.GetCount());
    for (int i = 0; i < entries.GetCount(); ++i) {
        TEntryNumbers first{};
        TEntryNumbers second{};
        entries.GetEntry(i, first);
        again.GetEntry(i, second);
        NUMBORA_FUZZ_CHECK(first == second);
    }
    return 0;
}
