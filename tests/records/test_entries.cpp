/*
 * Drives a collection of six-number entries through loading, adding, modifying, deleting and
 * saving, and checks the stored entries together with the boxes shown on the way. Answers are
 * queued in Boxes before the call that will ask for them, and the recorded events are compared
 * afterwards, beeps and order included. Files are written to the fixture's temporary directory and
 * loaded by the constructor. Stored() and IsChanged() show whether an action took effect, and
 * refused ones are expected to change nothing.
 */
#include "records/entries.h"
#include "tests/records/records_fixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace numbora::test {
namespace {

const char* const Invalid = "Numbora - Invalid Entry";

// Copies the entries in index order, so comparing the result checks their sorting as well as their
// numbers.
std::vector<TEntryNumbers> Stored(const TEntries& entries) {
    std::vector<TEntryNumbers> all;
    for (int i = 0; i < entries.GetCount(); ++i) {
        TEntryNumbers numbers{};
        EXPECT_TRUE(entries.GetEntry(i, numbers));
        all.push_back(numbers);
    }
    return all;
}

class EntriesTest : public TRecordsTest {
protected:
    // The text for a line refused while loading. AddEntry() and ModifyEntry() give the same reason
    // followed by a full stop only, as they have no line to name.
    std::string FileRefusal(const std::string& reason, int line, const std::string& path) {
        return reason + " at line " + std::to_string(line) + " in file " + path +
               ".\nThis entry ignored.";
    }
    // The file is deliberately out of order. Once loaded, index 0 holds 1 to 6, index 1 holds 7 to
    // 12 and index 2 the entry starting with 10; the tests below rely on these places.
    std::unique_ptr<TEntries> ThreeEntries(bool autoSave = false) {
        std::string path = Dir.Write("mine.ent", "1,2,3,4,5,6\r\n10,20,30,40,41,42\r\n"
                                                 "7,8,9,10,11,12\r\n");
        auto entries = std::make_unique<TEntries>(Owner, path.c_str(), nullptr, autoSave);
        EXPECT_TRUE(Boxes.Events().empty());
        return entries;
    }
};

struct TReadCase {
    const char* Name;
    std::string Content;
    std::vector<TEntryNumbers> Stored;
    // The reason and the line, counted from 1, in the order the boxes appear.
    std::vector<std::pair<std::string, int>> Refusals;
};

// Commas and blanks both separate numbers. An entry is six different numbers from 1 to 49, sorted
// within itself and then against the others, so 1,2,3,4,5,49 comes before 1,2,3,4,6,7. Numbers
// after the sixth are ignored, and blank lines and lines starting with "!" are passed over. The
// first fault from the left gives the reason: 1,1,0,2,3,4 is a duplicate, while 0,1,2,3,4,5 is an
// invalid number.
const TReadCase ReadCases[] = {
    {"SameEntryInAnotherOrder",
     "6,5,4,3,2,1\n1 2 3 4 5 6\n",
     {{1, 2, 3, 4, 5, 6}},
     {{"An entry already exists for these numbers", 2}}},
    {"StoredInOrder",
     "1,2,3,4,6,7\r\n1,2,3,4,5,49\r\n",
     {{1, 2, 3, 4, 5, 49}, {1, 2, 3, 4, 6, 7}},
     {}},
    {"LineOfCommasRefused",
     ",,,\n1,2,3,4,5,6",
     {{1, 2, 3, 4, 5, 6}},
     {{"Invalid or missing number", 1}}},
    {"FiveNumbersRefusedSevenKeepSix",
     "1,2,3,4,5\n1,2,3,4,5,6,7\n",
     {{1, 2, 3, 4, 5, 6}},
     {{"Invalid or missing number", 1}}},
    {"DuplicatesAndZeros",
     "1,2,3,4,5,5\n0,1,2,3,4,5\n1,1,0,2,3,4\n! note\n\n9,8,7,6,5,4\n",
     {{4, 5, 6, 7, 8, 9}},
     {{"Duplicate number", 1}, {"Invalid or missing number", 2}, {"Duplicate number", 3}}},
    {"SixteenBitOverflowRefused",
     "65537,2,3,4,5,6\n1,2,3,4,5,6\n",
     {{1, 2, 3, 4, 5, 6}},
     {{"Invalid or missing number", 1}}},
    // A minus sign is read, never dropped: -7 is no 7.
    {"NegativeNumberRefused",
     "-7,1,2,3,4,5\n1,2,3,4,5,6\n",
     {{1, 2, 3, 4, 5, 6}},
     {{"Invalid or missing number", 1}}},
    {"LongLineReadWhole",
     "1,2,3,4,5,6" + std::string(80, ' ') + "7,8,9,10,11,12\n",
     {{1, 2, 3, 4, 5, 6}},
     {}},
};

class EntriesReading : public EntriesTest, public testing::WithParamInterface<TReadCase> {};

// Some cases would expose a careless reader. Cut to 16 bits, 65537 becomes 1, so its line would be
// stored as 1 to 6 and the good line after it refused as a duplicate. In the long line, a reader
// working in short pieces would take 7 to 12 for a second entry.
TEST_P(EntriesReading, StoresAcceptedLinesAndReportsRefusedOnes) {
    const TReadCase& c = GetParam();
    // The constructor loads the file at once, so an answer for each box has to be waiting before
    // it runs.
    for (size_t i = 0; i < c.Refusals.size(); ++i) {
        Boxes.Answer(TAnswer::Ok);
    }
    std::string path = Dir.Write("mine.ent", c.Content);
    TEntries entries(Owner, path.c_str(), nullptr, false);
    EXPECT_EQ(Stored(entries), c.Stored);
    std::vector<TEvent> expected;
    for (const auto& [reason, line] : c.Refusals) {
        std::vector<TEvent> refused = Refused(FileRefusal(reason, line, path), Invalid);
        expected.insert(expected.end(), refused.begin(), refused.end());
    }
    EXPECT_EQ(Boxes.Events(), expected);
    // Loading is no change, even when lines were sorted or refused, so closing would not ask to
    // save.
    EXPECT_FALSE(entries.IsChanged());
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Lines, EntriesReading, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EntriesTest, FileFailuresAndEmptyFiles) {
    // Retry tries to open the file again, which fails and asks once more; Cancel then leaves an
    // empty collection.
    Boxes.Answer(TAnswer::Retry);
    Boxes.Answer(TAnswer::Cancel);
    TEntries missing(Owner, Dir.Path("gone.ent").c_str(), nullptr, false);
    TEvent box = Box("Unable to open regular entries file gone.ent", "Numbora - Load Entries",
                     TIcon::Exclamation, TButtons::RetryCancel);
    EXPECT_EQ(Boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation), box, Beep(TIcon::Exclamation), box}));
    EXPECT_EQ(missing.GetCount(), 0);

    Boxes.Clear();
    // A file that opens but holds only a comment gets its own notice, with nothing to retry.
    Boxes.Answer(TAnswer::Ok);
    TEntries empty(Owner, Dir.Write("none.ent", "! nothing\n").c_str(), nullptr, false);
    EXPECT_EQ(Boxes.Events(),
              Refused("none.ent does not contain any valid entries.", "Numbora - No Entries"));
}

TEST_F(EntriesTest, AddValidatesAndKeepsOrder) {
    auto entries = ThreeEntries();
    struct TCase {
        TEntryNumbers Numbers;
        const char* Reason;
    } refusals[] = {{{6, 5, 4, 3, 2, 1}, "An entry already exists for these numbers"},
                    {{1, 2, 3, 4, 5, 50}, "Invalid or missing number"},
                    {{1, 1, 0, 2, 3, 4}, "Duplicate number"}};
    for (const TCase& c : refusals) {
        Boxes.Answer(TAnswer::Ok);
        EXPECT_FALSE(entries->AddEntry(Owner, c.Numbers));
        EXPECT_EQ(Boxes.Events(), Refused(std::string(c.Reason) + ".", Invalid));
        // Cleared in each round, so the next comparison sees only its own beep and box.
        Boxes.Clear();
    }
    EXPECT_FALSE(entries->IsChanged());
    // The numbers are given out of order. They are sorted before storing, and HasEntry() below
    // finds them in yet another order.
    EXPECT_TRUE(entries->AddEntry(Owner, {49, 3, 2, 1, 4, 5}));
    EXPECT_TRUE(entries->IsChanged());
    EXPECT_TRUE(entries->HasEntry({5, 4, 3, 2, 1, 49}));
    EXPECT_EQ(Stored(*entries), (std::vector<TEntryNumbers>{{1, 2, 3, 4, 5, 6},
                                                            {1, 2, 3, 4, 5, 49},
                                                            {7, 8, 9, 10, 11, 12},
                                                            {10, 20, 30, 40, 41, 42}}));
    // Filled with ones so that the check below can tell that a failed GetEntry() clears the result
    // and does not leave it alone. With four entries, index 4 is the first one past the end.
    TEntryNumbers numbers{1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(entries->GetEntry(4, numbers));
    EXPECT_EQ(numbers, TEntryNumbers{});
    EXPECT_FALSE(entries->GetEntry(-1, numbers));
}

TEST_F(EntriesTest, ModifyMovesTheEntryOrRefusesKeepingIt) {
    auto entries = ThreeEntries();
    // The same numbers in another order are refused: they are stored already.
    Boxes.Answer(TAnswer::Ok);
    EXPECT_FALSE(entries->ModifyEntry(Owner, 0, {6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Boxes.Events(), Refused("An entry already exists for these numbers.", Invalid));
    // One answer for the three calls below: only the zero number shows a box, while an index
    // outside the collection is refused silently.
    Boxes.Answer(TAnswer::Ok);
    EXPECT_FALSE(entries->ModifyEntry(Owner, 0, {1, 2, 3, 4, 5, 0}));
    EXPECT_FALSE(entries->ModifyEntry(Owner, 3, {1, 2, 3, 4, 5, 7}));
    EXPECT_FALSE(entries->ModifyEntry(Owner, -1, {1, 2, 3, 4, 5, 7}));
    EXPECT_FALSE(entries->IsChanged());
    EXPECT_EQ(Stored(*entries)[0], (TEntryNumbers{1, 2, 3, 4, 5, 6}));

    // Index 0 is not kept: the changed entry is sorted in again and ends up last, so callers
    // cannot go on using the old index.
    EXPECT_TRUE(entries->ModifyEntry(Owner, 0, {49, 48, 47, 46, 45, 44}));
    EXPECT_TRUE(entries->IsChanged());
    EXPECT_EQ(Stored(*entries),
              (std::vector<TEntryNumbers>{
                  {7, 8, 9, 10, 11, 12}, {10, 20, 30, 40, 41, 42}, {44, 45, 46, 47, 48, 49}}));
}

TEST_F(EntriesTest, DeleteAsksWithoutSound) {
    auto entries = ThreeEntries();
    // A bad index is refused before the question, so no box appears.
    EXPECT_FALSE(entries->DeleteEntry(Owner, -1));
    EXPECT_FALSE(entries->DeleteEntry(Owner, 3));
    EXPECT_TRUE(Boxes.Events().empty());
    TEvent question = Box("Confirm deletion of entry?", "Numbora - Delete Entry", TIcon::Question,
                          TButtons::YesNo);
    Boxes.Answer(TAnswer::No);
    EXPECT_FALSE(entries->DeleteEntry(Owner, 1));
    EXPECT_FALSE(entries->IsChanged());
    Boxes.Answer(TAnswer::Yes);
    EXPECT_TRUE(entries->DeleteEntry(Owner, 1));
    // Both times the question comes without a beep, unlike the refusals and the question on
    // closing.
    EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{question, question}));
    EXPECT_TRUE(entries->IsChanged());
    EXPECT_FALSE(entries->HasEntry({7, 8, 9, 10, 11, 12}));
}

TEST_F(EntriesTest, SaveWritesTheGoldenFileAndAutoSaves) {
    // The input is copied to the temporary directory, because saving overwrites the file that was
    // loaded.
    std::string path = Dir.Write("mine.ent", ReadBytes(NUMBORA_RECORDS_DATA "/entries_input.ent"));
    TEntries entries(Owner, path.c_str(), "/sounds/win.wav", true);
    ASSERT_TRUE(Boxes.Events().empty());
    EXPECT_TRUE(entries.Save(Owner));
    EXPECT_EQ(ReadBytes(path), ReadBytes(NUMBORA_RECORDS_DATA "/entries_saved.ent"));

    // Auto-save writes each change; the wave file is no change and not in the file.
    entries.SetWaveFile("/sounds/other.wav");
    EXPECT_FALSE(entries.IsChanged());
    EXPECT_EQ(entries.GetWaveFile(), std::optional<std::string>("/sounds/other.wav"));
    EXPECT_TRUE(entries.AddEntry(Owner, {40, 41, 42, 43, 44, 45}));
    // The change was written at once, so nothing is left to save. The new entry sorts after the
    // saved ones and is therefore just one more line at the end, closed with CR LF.
    EXPECT_FALSE(entries.IsChanged());
    EXPECT_EQ(ReadBytes(path),
              ReadBytes(NUMBORA_RECORDS_DATA "/entries_saved.ent") + "40,41,42,43,44,45\r\n");
    // Null takes the wave file away, and the getter then returns an empty optional, not an empty
    // string.
    entries.SetWaveFile(nullptr);
    EXPECT_EQ(entries.GetWaveFile(), std::nullopt);
}

TEST_F(EntriesTest, CanCloseUsesTheEntriesTexts) {
    // A collection without a path is saved as untitled.ent in the current directory, so that is
    // moved to the temporary one first.
    TCurrentDir here(Dir.Dir());
    TEntries entries(Owner, nullptr, nullptr, false);
    ASSERT_TRUE(entries.AddEntry(Owner, {1, 2, 3, 4, 5, 6}));
    // Cancel keeps the collection open and unsaved, so the second call asks again. Yes saves it
    // and then lets it close.
    Boxes.Answer(TAnswer::Cancel);
    EXPECT_FALSE(entries.CanClose(Owner));
    Boxes.Answer(TAnswer::Yes);
    EXPECT_TRUE(entries.CanClose(Owner));
    TEvent question = Box("File <untitled> has been changed.\n\nSave before closing?",
                          "Numbora - Regular Entries", TIcon::Question, TButtons::YesNoCancel);
    EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Question), question,
                                                   Beep(TIcon::Question), question}));
    EXPECT_EQ(Dir.Read("untitled.ent"), "1,2,3,4,5,6\r\n");
    EXPECT_FALSE(entries.IsChanged());

    // A failed save says so with the entries text.
    std::filesystem::create_directory(Dir.Path("folder.ent"));
    Boxes.Clear();
    Boxes.Answer(TAnswer::Cancel);
    // A directory stands where the file should go, so writing fails even for root, whom file
    // permissions would not stop.
    EXPECT_FALSE(entries.SaveAs(Owner, Dir.Path("folder.ent").c_str()));
    EXPECT_EQ(Boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation),
                                   Box("Unable to write regular entries file folder.ent",
                                       "Numbora - File Write Failure", TIcon::Exclamation,
                                       TButtons::RetryCancel)}));
}

// The first `count` entries in ascending order.
std::string ManyEntries(int count) {
    std::string content;
    TEntryNumbers numbers{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < count; ++i) {
        for (size_t j = 0; j < numbers.size(); ++j) {
            if (j > 0) {
                content += ',';
            }
            content += std::to_string(numbers[j]);
        }
        content += "\n";
        // next combination of six from 49
        int at = 5;
        // Finds the rightmost number that can still grow: the largest value is 49 in the last
        // place, 48 in the one before, and so on. After 1,2,3,4,5,49 this stops at the 5, which
        // becomes 6 and is followed by 7. After 44 to 49 there is no such place, so count has to
        // stay below 13,983,816, the number of combinations.
        while (numbers[static_cast<size_t>(at)] == 49 - (5 - at)) {
            --at;
        }
        ++numbers[static_cast<size_t>(at)];
        for (int k = at + 1; k < 6; ++k) {
            numbers[static_cast<size_t>(k)] =
                static_cast<int16_t>(numbers[static_cast<size_t>(k - 1)] + 1);
        }
    }
    return content;
}

TEST_F(EntriesTest, CollectionStopsAtTheLargestSize) {
    Boxes.Answer(TAnswer::Ok);
    TEntries entries(Owner, Dir.Write("all.ent", ManyEntries(MaxRecords + 1)).c_str(), nullptr,
                     false);
    EXPECT_EQ(entries.GetCount(), MaxRecords);
    EXPECT_EQ(Boxes.Events(),
              Refused("all.ent holds more than 32767 entries.\nLine 32768 and the lines after it "
                      "were ignored.",
                      "Numbora - Load Entries"));
    Boxes.Clear();
    Boxes.Answer(TAnswer::Ok);
    // All stored entries start with 1, so this one is new and can be refused only because the
    // collection is full.
    EXPECT_FALSE(entries.AddEntry(Owner, {44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(Boxes.Events(),
              Refused("Cannot add entry: an entries file holds at most 32767 entries.",
                      "Numbora - Add Entry"));
}

TEST_F(EntriesTest, HostileFilesGetOneMessageEach) {
    std::string binary(4096, 'x');
    // One zero byte well inside plain letters, where a look at the first few bytes would miss it.
    binary[700] = '\0';
    std::string manyRefused = "1,2,3,4,5,6\r";
    for (int i = 0; i < 25; ++i) {
        manyRefused += "1,1,1,1,1,1\r"; // lone CR line ends, too
    }
    std::string path = Dir.Path("mine.ent");
    struct TCase {
        const char* Name;
        // A function and not ready content, because the cases share one path: each writes the file
        // just before it is loaded.
        std::function<void()> Make;
        std::vector<std::string> Texts; // the boxes after the ten one-by-one refusals
        size_t Refusals;
        size_t Stored;
    };
    const TCase cases[] = {
        {"binary",
         [&] { Dir.Write("mine.ent", binary); },
         {"mine.ent is not a regular entries file."},
         0,
         0},
        {"sparse 1 GB",
         [&] {
             Dir.Write("mine.ent", "");
             // Growing the file with truncate() gives it 2^30 bytes without writing them, so the
             // test stays quick. A failed assertion leaves only this lambda, not the test.
             ASSERT_EQ(::truncate(path.c_str(), 1LL << 30), 0);
         },
         {"mine.ent is too large to be a regular entries file: it holds 1073741824 bytes."},
         0,
         0},
        {"many refused",
         [&] { Dir.Write("mine.ent", manyRefused); },
         {"15 more refused lines in file " + path + " were ignored."},
         10,
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        for (size_t i = 0; i < c.Refusals + c.Texts.size(); ++i) {
            Boxes.Answer(TAnswer::Ok);
        }
        c.Make();
        TEntries entries(Owner, path.c_str(), nullptr, false);
        // A refused file does not make the collection invalid; it is usable and empty.
        EXPECT_TRUE(entries.IsValid());
        EXPECT_EQ(static_cast<size_t>(entries.GetCount()), c.Stored);
        std::vector<TRecordedBox> boxes = Boxes.Boxes();
        // Fatal, because the loops below index into the list of boxes.
        ASSERT_EQ(boxes.size(), c.Refusals + c.Texts.size());
        for (size_t i = 0; i < c.Refusals; ++i) {
            EXPECT_EQ(boxes[i].Text,
                      FileRefusal("Duplicate number", static_cast<int>(i) + 2, path));
        }
        for (size_t i = 0; i < c.Texts.size(); ++i) {
            EXPECT_EQ(boxes[c.Refusals + i].Text, c.Texts[i]);
            // The summary of refused lines keeps the caption of the single refusals, while a file
            // refused as a whole is reported as a loading problem.
            EXPECT_EQ(boxes[c.Refusals + i].Caption,
                      c.Refusals > 0 ? Invalid : "Numbora - Load Entries");
        }
    }
}

} // namespace
} // namespace numbora::test
