// Reading the lines of the records files: a line as the program writes it is read in one
// pass, and that pass gives what the rules give field by field, for any line; records out
// of order are checked against every one before them; and the summary of a reading.

#include "records/entries.h"
#include "records/entry.h"
#include "records/result.h"
#include "records/results.h"
#include "tests/records/records_fixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace numbora::test {
namespace {

// Lines near the written form: a written line with a few characters changed, dropped or
// put in, from those that matter to the rules.
std::vector<std::string> NearlyWrittenLines(const std::vector<std::string>& written, int count) {
    // Digits, the comma, slash, space and tab that part the fields, and the two signs; the x is
    // there for a character that belongs to none of these.
    static const std::string Alphabet = "0123456789,/ \t+-x0";
    // The seed is fixed and the standard defines what mt19937 gives for it, so a run makes the
    // same lines as the last one and a failing line can be met again.
    std::mt19937 random(20261224);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = written[static_cast<size_t>(i) % written.size()];
        // From 0 to 3 changes: about a quarter of the lines stay just as written, so the plain
        // form is compared along with the damaged ones.
        const int changes = static_cast<int>(random() % 4);
        // Dropping characters can empty a short line, and the remainder by a size of 0 below would
        // be undefined, so the changes stop there.
        for (int change = 0; change < changes && !line.empty(); ++change) {
            const size_t at = random() % line.size();
            const char c = Alphabet[random() % Alphabet.size()];
            switch (random() % 3) {
            case 0:
                line[at] = c;
                break;
            case 1:
                line.erase(at, 1);
                break;
            default:
                line.insert(at, 1, c);
                break;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Runs both readers on the same 20000 lines and wants the same answer, date and numbers. The nine
// starting lines mix good ones with a day of 0, too few fields, an extra field and numbers out of
// range, so agreement is tested on refusals as well.
TEST(RecordLines, AResultLineReadsInOnePassAsTheRulesReadIt) {
    const std::vector<std::string> written = {
        "19/11/1994,3,5,12,23,34,47,8",
        "1/1/2000,1,2,3,4,5,6,7",
        "31/12/1999,49,48,47,46,45,44,43",
        "5/6/0070,1,2,3,4,5,6,7",
        "0/1/1994,1,2,3,4,5,6,7",
        "1/1/1994,1,2,3,4,5,6,7,8",
        "1/1/1994,1,2,3",
        "1/1/1994,100,2,3,4,5,6,7",
        "01/01/1994,01,02,03,04,05,06,07",
    };
    for (const std::string& line : NearlyWrittenLines(written, 20000)) {
        SCOPED_TRACE(line);
        // Both sides start from the same unset date and zeroed numbers, so what a reader leaves in
        // them after a refusal is compared too.
        TDrawDate date = TDrawDate::Unset(), byRules = TDrawDate::Unset();
        TResultNumbers numbers{}, numbersByRules{};
        // An assertion that ends the test is used here, since one differing line is enough to go
        // on and thousands of further failures would hide it.
        ASSERT_EQ(TResult::ReadLine(line, date, numbers),
                  TResult::ReadLineByRules(line, byRules, numbersByRules));
        ASSERT_EQ(date, byRules);
        ASSERT_EQ(numbers, numbersByRules);
    }
}

TEST(RecordLines, AnEntryLineReadsInOnePassAsTheRulesReadIt) {
    const std::vector<std::string> written = {"1,7,12,25,33,49", "10,20,30,40,41,42",
                                              "1,2,3",           "1,2,3,4,5,6,7",
                                              "100,2,3,4,5,6",   "01,02,03,04,05,06"};
    for (const std::string& line : NearlyWrittenLines(written, 20000)) {
        SCOPED_TRACE(line);
        // Fresh zeroed arrays for each line keep the numbers of one line from passing for those of
        // the next.
        TEntryNumbers numbers{}, byRules{};
        TEntry::ReadLine(line, numbers);
        TEntry::ReadLineByRules(line, byRules);
        ASSERT_EQ(numbers, byRules);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class RecordReading : public TRecordsTest {};

TEST_F(RecordReading, ARecordOutOfOrderIsCheckedAgainstEveryOneBeforeIt) {
    // In order at first, then not: the repeated dates and entries are refused wherever they
    // stand, and the first of two stays.
    Boxes.Answer(TAnswer::Ok);
    Boxes.Answer(TAnswer::Ok);
    const std::string results = Dir.Write("order.lot", "5/1/1995,1,2,3,4,5,6,7\r\n"
                                                       "12/1/1995,1,2,3,4,5,6,8\r\n"
                                                       "3/12/1994,1,2,3,4,5,6,9\r\n"
                                                       "5/1/1995,11,12,13,14,15,16,17\r\n"
                                                       "10/12/1994,1,2,3,4,5,6,10\r\n"
                                                       "3/12/1994,1,2,3,4,5,6,11\r\n");
    TResults read(Owner, results.c_str(), false);
    std::vector<std::string> stored;
    for (int i = 0; i < read.GetCount(); ++i) {
        stored.push_back(read.GetResultAt(i)->GetDateText() + " " +
                         std::to_string(read.GetResultAt(i)->GetBonus()));
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"03/12/1994 9", "10/12/1994 10", "05/01/1995 7",
                                                "12/01/1995 8"}));
    ASSERT_EQ(Boxes.Boxes().size(), 2U);
    EXPECT_EQ(Boxes.Boxes()[0].Text, "A result for this date already exists at line 4 in file " +
                                         results + ".\nThis result ignored.");
    EXPECT_EQ(Boxes.Boxes()[1].Text, "A result for this date already exists at line 6 in file " +
                                         results + ".\nThis result ignored.");

    Boxes.Clear();
    Boxes.Answer(TAnswer::Ok);
    const std::string entries = Dir.Write("order.ent", "10,20,30,40,41,42\r\n"
                                                       "1,2,3,4,5,6\r\n"
                                                       "49,48,47,46,45,44\r\n"
                                                       "6,5,4,3,2,1\r\n");
    TEntries mine(Owner, entries.c_str(), nullptr, false);
    EXPECT_EQ(mine.GetCount(), 3);
    ASSERT_EQ(Boxes.Boxes().size(), 1U);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              "An entry already exists for these numbers at line 4 in file " + entries +
                  ".\nThis entry ignored.");
}

TEST_F(RecordReading, TheSummarySaysWhatTheReadingCameTo) {
    std::string many;
    for (int i = 0; i < 13; ++i) {
        many += "1,2,3,4,5,99\r\n"; // refused: 10 boxes and a count
    }
    // Comment and blank lines count as lines but not as refused, hence 4 and 0 for the first case.
    // The last case passes its length of 6, because without it the string would end at the NUL and
    // hold just 1,2.
    struct Case {
        const char* Name;
        std::string Content;
        // Boxes shown by one reading. The 12 for many refused lines are ten single refusals, one
        // count for the other three, and one more as for the empty file, since no entry was
        // stored.
        int Boxes;
        int64_t Lines;
        int64_t Refused;
        // Not the same as having no refusals: the empty file was read in full, while the file that
        // is not text has no lines and no refusals and was not.
        bool InFull;
    } const cases[] = {
        {"in full", "! mine\r\n1,2,3,4,5,6\r\n\r\n7,8,9,10,11,12\r\n", 0, 4, 0, true},
        {"empty", "", 1, 0, 0, true},
        {"a refused line", "1,2,3,4,5,6\r\n1,2,3\r\n", 1, 2, 1, false},
        {"many refused lines", many, 12, 13, 13, false},
        {"not text", std::string("1,2\0,3", 6), 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        for (int i = 0; i < 2 * c.Boxes; ++i) { // read twice
            Boxes.Answer(TAnswer::Ok);
        }
        const std::string path = Dir.Write("summary.ent", c.Content);
        TEntries entries(Owner, path.c_str(), nullptr, false);
        const TReadSummary& summary = entries.GetReadSummary();
        EXPECT_EQ(static_cast<int>(Boxes.Boxes().size()), c.Boxes);
        EXPECT_EQ(summary.Lines, c.Lines);
        EXPECT_EQ(summary.Refused, c.Refused);
        EXPECT_FALSE(summary.Truncated);
        EXPECT_FALSE(summary.OutOfMemory);
        EXPECT_EQ(summary.InFull(), c.InFull);
        EXPECT_EQ(entries.ReadEntriesFromFile(Owner).Refused, c.Refused); // read again: the same
    }
}

} // namespace
} // namespace numbora::test
