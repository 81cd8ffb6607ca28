/*
 * Checks a collection of lottery results against real files in a test directory, from loading and
 * changing it to saving and closing. A test queues the answers to the coming message boxes, runs
 * the operation, then compares the recorded beeps and boxes with the expected ones, so answers
 * must be queued before the call that asks for them. Tables of cases drive the reading, the
 * refusals and the date questions. What a collection holds is compared as written text lines, and
 * what reached the disk is mostly judged by loading a second collection from the file.
 */
#include "records/results.h"
#include "tests/records/records_fixture.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace numbora::test {
namespace {

// Caption of a refused result, the same whether the line came from a file or from adding or
// modifying.
const char* const Invalid = "Numbora - Invalid Result";

// Gives the results in the order of the collection, in the form they have in a file. The last two
// characters cut from each line are the carriage return and line feed that Write puts there.
std::vector<std::string> Stored(const TResults& results) {
    std::vector<std::string> lines;
    for (int i = 0; i < results.GetCount(); ++i) {
        std::string line;
        results.GetResultAt(i)->Write(line);
        lines.push_back(line.substr(0, line.size() - 2));
    }
    return lines;
}

class ResultsTest : public TRecordsTest {
protected:
    // The line number counts from 1 and includes comments and blank lines. Refusals outside a file
    // have just the reason and a full stop, so those tests do not use this.
    std::string FileRefusal(const std::string& reason, int line, const std::string& path) {
        return reason + " at line " + std::to_string(line) + " in file " + path +
               ".\nThis result ignored.";
    }
    // A collection of three results read without any message.
    std::unique_ptr<TResults> ThreeResults(bool autoSave = false) {
        // The file is written anew on each call, so a test that calls this in a loop starts each
        // round from the same three results, even if the round before saved a fourth.
        std::string path = Dir.Write("draws.lot", "5/1/1995,1,2,3,4,5,6,7\r\n"
                                                  "12/1/1995,11,12,13,14,15,16,17\r\n"
                                                  "19/1/1995,21,22,23,24,25,26,27\r\n");
        auto results = std::make_unique<TResults>(Owner, path.c_str(), autoSave);
        EXPECT_EQ(Boxes.Events().size(), 0u);
        return results;
    }
};

// One file content with what must come of it: the lines stored, in date order and in written form,
// and the refusals in the order of the file's lines.
struct TReadCase {
    const char* Name;
    std::string Content;
    std::vector<std::string> Stored;
    std::vector<std::pair<std::string, int>> Refusals; // reason, line
};

// Stands in many cases so that one result is stored and the box about a file without valid results
// stays away. It must be defined above the table, since objects of one file are initialised in
// order and the table copies its text.
const std::string Valid = "7/1/1995,1,2,3,4,5,6,7\n";

// Some cases worked out: 7x reads as 7 and is sorted among the six, the bonus 1 stays last, and
// the fields after it are ignored. The overflow numbers would pass if cut to 16 bits: 65537 and
// -65535 would both become 1. In 1,1,0 the duplicate is met before the zero and names the refusal.
// An exclamation mark starts a comment only as the first character; after a space the line is read
// and refused for its date.
const TReadCase ReadCases[] = {
    {"MixedSeparators", "19/11/1994, 6 5 4 3 2 1 ,7\n", {"19/11/1994,1,2,3,4,5,6,7"}, {}},
    {"ShortYear", "19/11/94,1,2,3,4,5,6,7", {"19/11/1994,1,2,3,4,5,6,7"}, {}},
    {"AnyOrderGivesDateOrder",
     "3/12/1994,1,2,3,4,5,6,7\r\n19/11/1994,1,2,3,4,5,6,7\r\n26/11/1994,1,2,3,4,5,6,7\r\n",
     {"19/11/1994,1,2,3,4,5,6,7", "26/11/1994,1,2,3,4,5,6,7", "3/12/1994,1,2,3,4,5,6,7"},
     {}},
    {"LeadingDigitsAndExtraFields",
     ",, 19/11/1994,7x,2,3,4,5,6,1,99,abc\n",
     {"19/11/1994,2,3,4,5,6,7,1"},
     {}},
    {"MissingBonus",
     "19/11/1994,1,2,3,4,5,6\n" + Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Invalid or missing number", 1}}},
    {"BonusAmongTheSix",
     Valid + "19/11/1994,1,2,3,4,5,6,6\n",
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Duplicate number", 2}}},
    {"SecondLineOfADateRefused",
     "7/1/1995,1,2,3,4,5,6,7\n7/1/95,11,12,13,14,15,16,17\n",
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"A result for this date already exists", 2}}},
    {"InvalidDates",
     "31/11/1994,1,2,3,4,5,6,7\n1/1/00,1,2,3,4,5,6,7\n" + Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Invalid date", 1}, {"Invalid date", 2}}},
    {"CommentsAndSkippedLinesCount",
     "! my draws\n\n , ,,\n !not a comment\n19/11/1994,1,2,3,4,5,6,50\n" + Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Invalid date", 4}, {"Invalid or missing number", 5}}},
    {"SixteenBitOverflowRefused",
     "19/11/1994,65537,2,3,4,5,6,7\n26/11/1994,1,2,3,4,5,6,32769\n3/12/1994,1,2,3,4,5,-65535,7\n" +
         Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Invalid or missing number", 1},
      {"Invalid or missing number", 2},
      {"Invalid or missing number", 3}}},
    // A minus sign is read, never dropped: -7 is no 7.
    {"NegativeNumberRefused",
     "19/11/1994,-7,1,2,3,4,5,6\n26/11/1994,1,2,3,4,5,6,-7\n" + Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Invalid or missing number", 1}, {"Invalid or missing number", 2}}},
    {"DuplicateBeforeInvalid",
     "19/11/1994,1,1,0,2,3,4,5\n" + Valid,
     {"7/1/1995,1,2,3,4,5,6,7"},
     {{"Duplicate number", 1}}},
    {"LongLineReadWhole",
     "26/11/1994,1,2,3,4,5,6,7" + std::string(70, ' ') + "3/12/1994,1,2,3,4,5,6,7\n",
     {"26/11/1994,1,2,3,4,5,6,7"},
     {}},
    {"LongLineOfSeparatorsReadWhole",
     "26/11/1994,1,2,3,4,5" + std::string(100, ',') + "6,7\n" + Valid,
     {"26/11/1994,1,2,3,4,5,6,7", "7/1/1995,1,2,3,4,5,6,7"},
     {}},
    {"LastLineWithoutEndAndLoneCarriageReturn",
     "19/11/1994,1,2,3,4,5,6,7\r",
     {"19/11/1994,1,2,3,4,5,6,7"},
     {}},
};

// Joins the shared fixture with a case from the table; GoogleTest needs both bases for TEST_P to
// reach the files, the boxes and the parameter.
class ResultsReading : public ResultsTest, public testing::WithParamInterface<TReadCase> {};

TEST_P(ResultsReading, StoresAcceptedLinesAndReportsRefusedOnes) {
    const TReadCase& c = GetParam();
    // One box is shown for each refused line, so one answer is queued for each.
    for (size_t i = 0; i < c.Refusals.size(); ++i) {
        Boxes.Answer(TAnswer::Ok);
    }
    std::string path = Dir.Write("draws.lot", c.Content);
    TResults results(Owner, path.c_str(), false);
    EXPECT_EQ(Stored(results), c.Stored);
    std::vector<TEvent> expected;
    for (const auto& [reason, line] : c.Refusals) {
        // A refusal is more than one event, so the lists are joined in line order and the whole
        // record is compared at once; an extra beep or box fails the test too.
        std::vector<TEvent> refused = Refused(FileRefusal(reason, line, path), Invalid);
        expected.insert(expected.end(), refused.begin(), refused.end());
    }
    EXPECT_EQ(Boxes.Events(), expected);
    // Filling the collection from its file is no change, even when lines were refused and the file
    // therefore differs from what is stored.
    EXPECT_FALSE(results.IsChanged());
    // Taking the front of an empty list is undefined, so a reading without boxes is compared as
    // null on both sides.
    EXPECT_EQ(Boxes.Boxes().empty() ? nullptr : Boxes.Boxes().front().Owner,
              c.Refusals.empty() ? nullptr : Owner);
}

// The case name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores, without repeats. That is why these names have no spaces.
INSTANTIATE_TEST_SUITE_P(Lines, ResultsReading, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// An empty file, a lone comment and blank lines end alike: one box, no results, and the path kept
// as the name of the collection. The box names the file without its directory.
TEST_F(ResultsTest, FileWithoutValidResultsSaysSo) {
    for (const char* content : {"", "! only a comment\r\n", "\n\n"}) {
        Boxes.Answer(TAnswer::Ok);
        std::string path = Dir.Write("EMPTY.LOT", content);
        TResults results(Owner, path.c_str(), false);
        EXPECT_EQ(results.GetCount(), 0);
        EXPECT_EQ(results.GetName(true), path);
        EXPECT_EQ(Boxes.Events(),
                  Refused("EMPTY.LOT does not contain any valid results.", "Numbora - No Results"));
        Boxes.Clear();
    }
}

TEST_F(ResultsTest, UnopenableFileOffersRetryUntilCancelled) {
    // Retry leads to a second attempt on the same missing file, which fails and asks again; Cancel
    // then ends the loop. So two answers give two pairs of beep and box.
    Boxes.Answer(TAnswer::Retry);
    Boxes.Answer(TAnswer::Cancel);
    std::string missing = Dir.Path("missing.lot");
    TResults results(Owner, missing.c_str(), false);
    TEvent box = Box("Unable to open lottery results file missing.lot",
                     "Numbora - Load Lottery Results", TIcon::Exclamation, TButtons::RetryCancel);
    EXPECT_EQ(Boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Stop), box, Beep(TIcon::Stop), box}));
    // Giving up on the file leaves a usable, empty collection that still bears the name of the
    // missing file.
    EXPECT_TRUE(results.IsValid());
    EXPECT_EQ(results.GetCount(), 0);
    EXPECT_EQ(results.GetName(false), "missing.lot");

    // A directory is no file: the same question.
    Boxes.Clear();
    Boxes.Answer(TAnswer::Cancel);
    std::filesystem::create_directory(Dir.Path("folder.lot"));
    TResults folder(Owner, Dir.Path("folder.lot").c_str(), false);
    // Two events are one beep and one box, the same pair as for a missing file.
    EXPECT_EQ(Boxes.Events().size(), 2u);

    // A pipe with no writer neither hangs the reading nor counts as a file.
    Boxes.Clear();
    Boxes.Answer(TAnswer::Cancel);
    // An ordinary open of a pipe for reading waits until someone opens it for writing. Nobody does
    // so here, so a reader that waited would hang the test.
    ASSERT_EQ(mkfifo(Dir.Path("pipe.lot").c_str(), 0600), 0);
    TResults pipe(Owner, Dir.Path("pipe.lot").c_str(), false);
    EXPECT_EQ(Boxes.Events().size(), 2u);
}

TEST_F(ResultsTest, NewCollectionIsEmptyUntitledAndQuiet) {
    // A null path means a new collection, so there is no file to read and no box about a missing
    // one. Auto-save is on to show that it does no harm without a name.
    TResults results(Owner, nullptr, true);
    EXPECT_TRUE(results.IsValid());
    EXPECT_EQ(results.GetCount(), 0);
    EXPECT_EQ(results.GetName(true), "<untitled>");
    EXPECT_EQ(results.GetName(false), "<untitled>");
    // Auto-save without a file name writes nothing and keeps the change.
    EXPECT_TRUE(results.AddResult(Owner, "19/11/1994", {1, 2, 3, 4, 5, 6, 7}, false));
    EXPECT_TRUE(results.IsChanged());
    // With no file name Save returns false without a box; the naming of an untitled collection
    // belongs to closing, tested further down.
    EXPECT_FALSE(results.Save(Owner));
    EXPECT_TRUE(Boxes.Events().empty());
}

TEST_F(ResultsTest, LookupsByPositionAndDate) {
    auto results = ThreeResults();
    std::string text;
    TResultNumbers numbers{};
    EXPECT_TRUE(results->GetResult(0, text, numbers));
    EXPECT_EQ(text, "05/01/1995");
    EXPECT_EQ(numbers, (TResultNumbers{1, 2, 3, 4, 5, 6, 7}));
    // The positions just outside the valid range of 0 to 2.
    for (int position : {-1, 3}) {
        // The text is filled beforehand, and the numbers still hold those of the first result, so
        // the checks below show that a failed lookup clears both.
        text = "x";
        EXPECT_FALSE(results->GetResult(position, text, numbers));
        EXPECT_EQ(text, "");
        EXPECT_EQ(numbers, TResultNumbers{});
        EXPECT_EQ(results->GetResultAt(position), nullptr);
    }
    // The date is compared as a date and not as text: 12/01/95 finds the result written as
    // 12/1/1995.
    EXPECT_TRUE(results->GetResultByDate("12/01/95", numbers));
    EXPECT_EQ(numbers, (TResultNumbers{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_FALSE(results->GetResultByDate("13/1/1995", numbers));
    EXPECT_EQ(numbers, TResultNumbers{});
    EXPECT_TRUE(results->HasResult("19/1/1995"));
    // The date is stored, but with dashes the text is not read as a date, so nothing is found.
    EXPECT_FALSE(results->HasResult("19-1-1995"));
}

struct TAddCase {
    const char* Name;
    const char* Date;
    TResultNumbers Numbers;
    // Without its full stop, which the test adds, as the same words also stand inside longer
    // messages about a line of a file.
    const char* Reason;
};

// Each case breaks one rule and leaves the rest in order, so the reason shown belongs to that
// rule. The first date is stored as 5/1/1995 and is found in its padded form; 29/2/1995 fails
// because 1995 is no leap year.
const TAddCase AddRefusals[] = {
    {"DateStored",
     "05/01/1995",
     {8, 9, 10, 11, 12, 13, 14},
     "A result for this date already exists"},
    {"Unreadable", "5.1.1995", {1, 2, 3, 4, 5, 6, 7}, "Invalid date"},
    {"NoSuchDay", "29/2/1995", {1, 2, 3, 4, 5, 6, 7}, "Invalid date"},
    {"Zero", "26/1/1995", {1, 2, 0, 4, 5, 6, 7}, "Invalid or missing number"},
    {"Fifty", "26/1/1995", {1, 2, 3, 4, 5, 6, 50}, "Invalid or missing number"},
    {"Duplicate", "26/1/1995", {9, 2, 3, 4, 5, 9, 7}, "Duplicate number"},
    {"BonusDuplicate", "26/1/1995", {1, 2, 3, 4, 5, 6, 1}, "Duplicate number"},
};

TEST_F(ResultsTest, AddRefusesWithTheReasonAndChangesNothing) {
    auto results = ThreeResults();
    for (const TAddCase& c : AddRefusals) {
        Boxes.Answer(TAnswer::Ok);
        // The date questions are switched on, and 26/1/1995 is a Thursday, yet only the refusal
        // appears: bad numbers are refused before the user is asked about the day.
        EXPECT_FALSE(results->AddResult(Owner, c.Date, c.Numbers, true)) << c.Name;
        EXPECT_EQ(Boxes.Events(), Refused(std::string(c.Reason) + ".", Invalid)) << c.Name;
        EXPECT_EQ(results->GetCount(), 3);
        EXPECT_FALSE(results->IsChanged());
        Boxes.Clear();
    }
}

TEST_F(ResultsTest, AddStoresInDateOrderWithTheBonusApart) {
    auto results = ThreeResults();
    // The date falls between 5/1 and 12/1, so the result lands at position 1. The first six are
    // sorted to 1,2,3,17,33,49, while the bonus 4 keeps its place at the end although it is
    // smaller than some of them.
    EXPECT_TRUE(results->AddResult(Owner, "7/1/95", {49, 3, 17, 1, 33, 2, 4}, false));
    EXPECT_TRUE(results->IsChanged());
    EXPECT_EQ(Stored(*results)[1], "7/1/1995,1,2,3,17,33,49,4");
    EXPECT_TRUE(Boxes.Events().empty());
}

// A date with the questions it must raise and the answers given to them. There is one answer for
// each question, and a No is the last, since nothing is asked after it.
struct TQuestionCase {
    const char* Name;
    const char* Date;
    std::vector<const char*> Questions; // asked in this order
    std::vector<TAnswer> Answers;
    bool Added;
};

// The %s is filled in by the test with a text replacement; these are not handed to a formatting
// function.
const char* const Future = "WARNING: %s is in the future.\n\nContinue with this date?";
const char* const Early =
    "WARNING: %s is before the date of the first draw.\n\nContinue with this date?";
const char* const NotSaturday = "WARNING: %s is not a Saturday.\n\nContinue with this date?";

// The table holds only while the current day lies from 6/1/1996 to 12/1/1996: 6/1 must raise no
// question and 13/1 must count as the future. The first draw date, 19/11/1994, is itself not
// early, while 12/11/1994, a Saturday too, is.
const TQuestionCase QuestionCases[] = {
    {"TodaySaturday", "6/1/1996", {}, {}, true},
    {"FutureSundayBothYes", "14/1/1996", {Future, NotSaturday}, {TAnswer::Yes, TAnswer::Yes}, true},
    {"FutureSundayFirstNo", "14/1/1996", {Future}, {TAnswer::No}, false},
    {"FutureSundaySecondNo",
     "14/1/1996",
     {Future, NotSaturday},
     {TAnswer::Yes, TAnswer::No},
     false},
    {"FutureSaturday", "13/01/1996", {Future}, {TAnswer::Yes}, true},
    {"PastWeekday", "2/1/1996", {NotSaturday}, {TAnswer::Yes}, true},
    {"BeforeFirstDraw", "12/11/1994", {Early}, {TAnswer::Yes}, true},
    {"BeforeFirstDrawWeekday",
     "1/1/1970",
     {Early, NotSaturday},
     {TAnswer::Yes, TAnswer::No},
     false},
    {"FirstDraw", "19/11/94", {}, {}, true},
};

class ResultsDateQuestions : public ResultsTest,
                             public testing::WithParamInterface<TQuestionCase> {};

TEST_P(ResultsDateQuestions, AskInOrderAndStopAtNo) {
    const TQuestionCase& c = GetParam();
    TResults results(Owner, nullptr, false);
    for (TAnswer answer : c.Answers) {
        Boxes.Answer(answer);
    }
    EXPECT_EQ(results.AddResult(Owner, c.Date, {1, 2, 3, 4, 5, 6, 7}, true), c.Added);
    std::vector<TEvent> expected;
    // The question shows the date in the program's short form and not as typed, so the expected
    // text is made through TDrawDate from the same input.
    std::string shortDate = TDrawDate(c.Date).Format(TDateForm::ShortForm);
    for (const char* question : c.Questions) {
        std::string text = question;
        text.replace(text.find("%s"), 2, shortDate);
        expected.push_back(Beep(TIcon::Exclamation));
        expected.push_back(
            Box(text, "Numbora - Confirm Date", TIcon::Exclamation, TButtons::YesNo));
    }
    // This also proves the stop at No: a question asked after it would be one event more than
    // expected.
    EXPECT_EQ(Boxes.Events(), expected);
    EXPECT_EQ(results.GetCount(), c.Added ? 1 : 0);
    EXPECT_EQ(results.IsChanged(), c.Added);
    // Without the flag nothing is asked.
    Boxes.Clear();
    TResults quiet(Owner, nullptr, false);
    // The same date goes in without a question, even where a No kept it out before, so the
    // questions are warnings and not rules of the collection.
    EXPECT_TRUE(quiet.AddResult(Owner, c.Date, {1, 2, 3, 4, 5, 6, 7}, false));
    EXPECT_TRUE(Boxes.Events().empty());
}

INSTANTIATE_TEST_SUITE_P(Dates, ResultsDateQuestions, testing::ValuesIn(QuestionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ResultsTest, ModifyKeepsTheDateAndItsPlace) {
    auto results = ThreeResults();
    // The padded date finds the stored 12/1/1995. The new bonus 1 is smaller than the six and
    // still comes last in the written line.
    EXPECT_TRUE(results->ModifyResult(Owner, "12/01/1995", {40, 41, 42, 43, 44, 45, 1}));
    EXPECT_TRUE(results->IsChanged());
    EXPECT_EQ(Stored(*results),
              (std::vector<std::string>{"5/1/1995,1,2,3,4,5,6,7", "12/1/1995,40,41,42,43,44,45,1",
                                        "19/1/1995,21,22,23,24,25,26,27"}));
}

// A date that cannot be read, such as 12.1.1995, is reported here as one that does not exist,
// whereas adding calls it an invalid date.
TEST_F(ResultsTest, RefusedModifyKeepsTheOldResult) {
    auto results = ThreeResults();
    struct TCase {
        const char* Date;
        TResultNumbers Numbers;
        const char* Reason;
    } cases[] = {{"13/1/1995", {1, 2, 3, 4, 5, 6, 7}, "A result for this date does not exist"},
                 {"12.1.1995", {1, 2, 3, 4, 5, 6, 7}, "A result for this date does not exist"},
                 {"12/1/1995", {1, 2, 3, 4, 5, 6, 6}, "Duplicate number"},
                 {"12/1/1995", {1, 2, 3, 4, 5, 6, 0}, "Invalid or missing number"}};
    for (const TCase& c : cases) {
        Boxes.Answer(TAnswer::Ok);
        EXPECT_FALSE(results->ModifyResult(Owner, c.Date, c.Numbers));
        EXPECT_EQ(Boxes.Events(), Refused(std::string(c.Reason) + ".", Invalid));
        Boxes.Clear();
    }
    // The two refusals for bad numbers concerned this very result, so it must still hold its old
    // numbers.
    EXPECT_EQ(Stored(*results)[1], "12/1/1995,11,12,13,14,15,16,17");
    EXPECT_FALSE(results->IsChanged());
}

TEST_F(ResultsTest, DeleteAsksAboutThePaddedDate) {
    auto results = ThreeResults();
    // Positions outside 0 to 2 are turned down before any question, so no answer is queued for
    // them.
    EXPECT_FALSE(results->DeleteResult(Owner, -1));
    EXPECT_FALSE(results->DeleteResult(Owner, 3));
    EXPECT_TRUE(Boxes.Events().empty());

    // The box gives the date padded with zeros, unlike the 5/1/1995 of the file. The question
    // comes without a beep, as the event list below shows.
    TEvent question = Box("Confirm deletion of lottery result for 05/01/1995?",
                          "Numbora - Delete Lottery Result", TIcon::Question, TButtons::YesNo);
    Boxes.Answer(TAnswer::No);
    EXPECT_FALSE(results->DeleteResult(Owner, 0));
    EXPECT_EQ(results->GetCount(), 3);
    EXPECT_FALSE(results->IsChanged());
    Boxes.Answer(TAnswer::Yes);
    EXPECT_TRUE(results->DeleteResult(Owner, 0));
    EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{question, question}));
    EXPECT_EQ(results->GetCount(), 2);
    EXPECT_FALSE(results->HasResult("5/1/1995"));
    EXPECT_TRUE(results->IsChanged());
}

TEST_F(ResultsTest, SaveWritesTheGoldenFile) {
    // The input is copied into the test directory first, because Save writes back to the file it
    // was read from and the kept data must stay as it is.
    std::string path = Dir.Write("draws.lot", ReadBytes(NUMBORA_RECORDS_DATA "/results_input.lot"));
    TResults results(Owner, path.c_str(), false);
    // A box here would mean that a line was refused, and the comparison of the saved bytes would
    // then fail for a reason hard to see.
    ASSERT_TRUE(Boxes.Events().empty());
    EXPECT_TRUE(results.Save(Owner));
    EXPECT_EQ(ReadBytes(path), ReadBytes(NUMBORA_RECORDS_DATA "/results_saved.lot"));

    TResults empty(Owner, nullptr, false);
    // An empty collection may be saved: it gives a file of no bytes, not a failure and not a
    // missing file.
    EXPECT_TRUE(empty.SaveAs(Owner, Dir.Path("empty.lot").c_str()));
    EXPECT_TRUE(std::filesystem::exists(Dir.Path("empty.lot")));
    EXPECT_EQ(Dir.Read("empty.lot"), "");
}

TEST_F(ResultsTest, ChangedFlagFollowsEveryOperation) {
    auto results = ThreeResults();
    EXPECT_FALSE(results->IsChanged());
    EXPECT_TRUE(results->AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
    EXPECT_TRUE(results->IsChanged());
    EXPECT_TRUE(results->Save(Owner));
    EXPECT_FALSE(results->IsChanged());
    EXPECT_TRUE(results->ModifyResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 8}));
    EXPECT_TRUE(results->IsChanged());
    // Reading again drops the unsaved change: the bonus 8 set above is gone and the saved 7 is
    // back. The flag is cleared because the collection agrees with its file once more.
    results->ReadResultsFromFile(Owner);
    EXPECT_FALSE(results->IsChanged());
    EXPECT_EQ(Stored(*results)[3], "26/1/1995,1,2,3,4,5,6,7");
    Boxes.Answer(TAnswer::Yes);
    EXPECT_TRUE(results->DeleteResult(Owner, 3));
    EXPECT_TRUE(results->IsChanged());
    std::string other = Dir.Path("other.lot");
    // A successful save under another name also moves the collection to that file, so both forms
    // of its name change and the pending deletion counts as saved.
    EXPECT_TRUE(results->SaveAs(Owner, other.c_str()));
    EXPECT_FALSE(results->IsChanged());
    EXPECT_EQ(results->GetName(false), "other.lot");
    EXPECT_EQ(results->GetName(true), other);
    EXPECT_EQ(Stored(TResults(Owner, other.c_str(), false)), Stored(*results));
}

TEST_F(ResultsTest, AutoSaveWritesEachChange) {
    auto results = ThreeResults(true);
    EXPECT_TRUE(results->AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
    // The flag is already down because adding wrote the file in the same call; the next line
    // proves it by reading the file into a second collection.
    EXPECT_FALSE(results->IsChanged());
    EXPECT_EQ(Stored(TResults(Owner, Dir.Path("draws.lot").c_str(), false)).size(), 4u);

    // The value returned agrees with the setting in force before the call: true here, and false
    // when it is switched on again below.
    EXPECT_TRUE(results->SetAutoSave(Owner, false));
    EXPECT_TRUE(results->ModifyResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 9}));
    EXPECT_TRUE(results->IsChanged());
    // The bonus is 9 in memory but still 7 in the file, as auto-save is off.
    EXPECT_EQ(Stored(TResults(Owner, Dir.Path("draws.lot").c_str(), false))[3],
              "26/1/1995,1,2,3,4,5,6,7");
    // Switching it back on saves the pending change.
    EXPECT_FALSE(results->SetAutoSave(Owner, true));
    EXPECT_FALSE(results->IsChanged());
    EXPECT_EQ(Stored(TResults(Owner, Dir.Path("draws.lot").c_str(), false))[3],
              "26/1/1995,1,2,3,4,5,6,9");
}

TEST_F(ResultsTest, SaveFailureAsksRetryAndKeepsTheOldFile) {
    auto results = ThreeResults();
    std::string before = Dir.Read("draws.lot");
    ASSERT_TRUE(results->AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));

    // The disk fills up while the file is written: the write fails part way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    // The saved content passes this limit within its second line: the first takes 24 bytes with
    // its line end and the second 32, which makes 56. Ignoring SIGXFSZ matters, since by default
    // that signal would end the process instead of letting the write fail.
    tiny.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    Boxes.Answer(TAnswer::Retry);
    Boxes.Answer(TAnswer::Cancel);
    bool saved = results->Save(Owner);
    // The limit holds for the whole process, so it is put back before anything else is written.
    // Only the soft limit was lowered, and a process may raise that again up to the hard one
    // without special rights.
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(saved);
    TEvent box = Box("Unable to write lottery results file draws.lot",
                     "Numbora - File Write Failure", TIcon::Exclamation, TButtons::RetryCancel);
    EXPECT_EQ(Boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation), box, Beep(TIcon::Exclamation), box}));
    EXPECT_TRUE(results->IsChanged());
    // The old bytes are all there although the write broke off part way, so the new content cannot
    // have been written over them directly.
    EXPECT_EQ(Dir.Read("draws.lot"), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Dir()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ResultsTest, ReadOnlyFileIsNotReplaced) {
    auto results = ThreeResults();
    std::string path = Dir.Path("draws.lot");
    std::string before = Dir.Read("draws.lot");
    // Anyone may create files in the directory, but the file itself is read-only.
    ASSERT_EQ(chmod(Dir.Dir().c_str(), 0777), 0);
    // The directory stays open to all, so putting a new file in place of this one would be
    // permitted. The refusal must therefore come from the mode of the file itself.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_TRUE(results->AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
    Boxes.Answer(TAnswer::Retry);
    Boxes.Answer(TAnswer::Cancel);
    // Starts as true so that the false checked below can only come from Save.
    bool saved = true;
    {
        // Root may write to a read-only file, and the test could pass or fail by who runs it. The
        // inner block keeps the restriction to the save alone.
        TUnprivilegedFiles unprivileged;
        saved = results->Save(Owner);
    }
    EXPECT_FALSE(saved);
    TEvent box = Box("Unable to write lottery results file draws.lot",
                     "Numbora - File Write Failure", TIcon::Exclamation, TButtons::RetryCancel);
    EXPECT_EQ(Boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation), box, Beep(TIcon::Exclamation), box}));
    EXPECT_TRUE(results->IsChanged());
    EXPECT_EQ(Dir.Read("draws.lot"), before);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the bits for the kind of file and leaves the permissions, which must still be
    // read-only.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(ResultsTest, SaveAsToAnImpossiblePlaceFails) {
    auto results = ThreeResults();
    std::filesystem::create_directory(Dir.Path("folder"));
    // The first path is a directory that exists; the second lies in directories that do not.
    for (std::string path : {Dir.Path("folder"), Dir.Path("no/such/dir.lot")}) {
        Boxes.Answer(TAnswer::Cancel);
        EXPECT_FALSE(results->SaveAs(Owner, path.c_str()));
        // The collection had no change before this call, so a failed SaveAs itself leaves it
        // marked as changed.
        EXPECT_TRUE(results->IsChanged());
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Caption, "Numbora - File Write Failure");
        Boxes.Clear();
    }
    EXPECT_TRUE(std::filesystem::is_directory(Dir.Path("folder")));
}

TEST_F(ResultsTest, SaveKeepsPermissionsAndWritesThroughSymbolicLinks) {
    // Needed for the draws.lot it writes; the change is made through a second collection opened by
    // way of the links.
    auto results = ThreeResults();
    std::string target = Dir.Path("draws.lot");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    std::filesystem::create_directory(Dir.Path("links"));
    // A relative link is resolved from the directory it stands in: second.lot leads to
    // links/first.lot, and that leads up one level to draws.lot.
    std::filesystem::create_symlink("../draws.lot", Dir.Path("links/first.lot"));
    std::filesystem::create_symlink("first.lot", Dir.Path("links/second.lot"));

    TResults linked(Owner, Dir.Path("links/second.lot").c_str(), false);
    ASSERT_TRUE(linked.AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
    EXPECT_TRUE(linked.Save(Owner));

    EXPECT_TRUE(std::filesystem::is_symlink(Dir.Path("links/second.lot")));
    EXPECT_TRUE(std::filesystem::is_symlink(Dir.Path("links/first.lot")));
    // Four results in the target show that the save followed both links. A save that put a new
    // file in place of the link would have left three here.
    EXPECT_EQ(Stored(TResults(Owner, target.c_str(), false)).size(), 4u);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mode set before the save must survive it, even if the content reaches the disk by way of
    // a new file.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ResultsTest, CanCloseAnswers) {
    TEvent question = Box("File draws.lot has been changed.\n\nSave before closing?",
                          "Numbora - Lottery Results", TIcon::Question, TButtons::YesNoCancel);
    std::vector<TEvent> asked = {Beep(TIcon::Question), question};
    {
        // Without a change there is nothing to ask, and the collection may close at once.
        auto results = ThreeResults();
        EXPECT_TRUE(results->CanClose(Owner));
        EXPECT_TRUE(Boxes.Events().empty());
    }
    struct TCase {
        TAnswer Answer;
        bool CanClose;
        // Results in the file afterwards: 4 when the added one was saved, 3 when it was not. No
        // allows the closing and gives up the change, while Cancel keeps the collection open.
        size_t SavedCount;
    } cases[] = {{TAnswer::Yes, true, 4}, {TAnswer::No, true, 3}, {TAnswer::Cancel, false, 3}};
    for (const TCase& c : cases) {
        auto results = ThreeResults();
        ASSERT_TRUE(results->AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
        Boxes.Answer(c.Answer);
        EXPECT_EQ(results->CanClose(Owner), c.CanClose);
        EXPECT_EQ(Boxes.Events(), asked);
        EXPECT_EQ(Stored(TResults(Owner, Dir.Path("draws.lot").c_str(), false)).size(),
                  c.SavedCount);
        Boxes.Clear();
    }
}

TEST_F(ResultsTest, CanCloseIsFalseWhenTheSaveFails) {
    std::filesystem::create_directory(Dir.Path("gone"));
    std::string path = Dir.Write("gone/draws.lot", "5/1/1995,1,2,3,4,5,6,7\n");
    TResults results(Owner, path.c_str(), false);
    ASSERT_TRUE(results.AddResult(Owner, "26/1/1995", {1, 2, 3, 4, 5, 6, 7}, false));
    // The directory goes after the reading, so the collection knows a path that can no longer be
    // written.
    std::filesystem::remove_all(Dir.Path("gone"));
    // The answers follow the order of the boxes: save before closing, replace the file that is
    // gone, then give up when the write fails. The failure box is thus the third, at index 2.
    Boxes.Answer(TAnswer::Yes);
    Boxes.Answer(TAnswer::Yes); // the file that went may be replaced
    Boxes.Answer(TAnswer::Cancel);
    EXPECT_FALSE(results.CanClose(Owner));
    EXPECT_TRUE(results.IsChanged());
    ASSERT_EQ(Boxes.Boxes().size(), 3u);
    EXPECT_EQ(Boxes.Boxes()[2].Caption, "Numbora - File Write Failure");
}

TEST_F(ResultsTest, UntitledIsSavedInTheCurrentDirectoryWithoutOverwriting) {
    // An untitled collection is saved under a name without a directory, so the current directory
    // is moved to the test's own to keep the file there.
    TCurrentDir here(Dir.Dir());
    TEvent question = Box("File <untitled> has been changed.\n\nSave before closing?",
                          "Numbora - Lottery Results", TIcon::Question, TButtons::YesNoCancel);
    TEvent replace = Box("File untitled.lot already exists.\n\nReplace it?",
                         "Numbora - Lottery Results", TIcon::Question, TButtons::YesNo);
    {
        TResults results(Owner, nullptr, false);
        ASSERT_TRUE(results.AddResult(Owner, "19/11/1994", {1, 2, 3, 4, 5, 6, 7}, false));
        Boxes.Answer(TAnswer::Yes);
        EXPECT_TRUE(results.CanClose(Owner));
        EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Question), question}));
        EXPECT_EQ(Dir.Read("untitled.lot"), "19/11/1994,1,2,3,4,5,6,7\r\n");
        // The save gives the collection its name, so it is no longer untitled.
        EXPECT_EQ(results.GetName(false), "untitled.lot");
    }
    // The order matters: No must come first and leave the 19/11/1994 file of the block above in
    // place, so that Yes still finds a file to replace.
    for (TAnswer answer : {TAnswer::No, TAnswer::Yes}) {
        Boxes.Clear();
        TResults results(Owner, nullptr, false);
        ASSERT_TRUE(results.AddResult(Owner, "26/11/1994", {1, 2, 3, 4, 5, 6, 7}, false));
        Boxes.Answer(TAnswer::Yes);
        Boxes.Answer(answer);
        // Declining the replacement stops the closing as well, and the change stays pending, so
        // the result is not lost by that No.
        EXPECT_EQ(results.CanClose(Owner), answer == TAnswer::Yes);
        EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Question), question,
                                                       Beep(TIcon::Question), replace}));
        EXPECT_EQ(Dir.Read("untitled.lot"), answer == TAnswer::Yes
                                                ? "26/11/1994,1,2,3,4,5,6,7\r\n"
                                                : "19/11/1994,1,2,3,4,5,6,7\r\n");
        EXPECT_EQ(results.IsChanged(), answer != TAnswer::Yes);
    }
}

TEST_F(ResultsTest, CollectionStopsAtTheLargestSize) {
    // Two lines more than fit, so the message must name the first one left out, 32768, and speak
    // of those after it.
    std::string path = Dir.Write("huge.lot", DailyResults(MaxRecords + 2));
    Boxes.Answer(TAnswer::Ok);
    TResults results(Owner, path.c_str(), false);
    EXPECT_EQ(results.GetCount(), MaxRecords);
    EXPECT_EQ(Boxes.Events(),
              Refused("huge.lot holds more than 32767 results.\nLine 32768 and the lines after it "
                      "were ignored.",
                      "Numbora - Load Lottery Results"));
    Boxes.Clear();
    Boxes.Answer(TAnswer::Ok);
    // The date is new and the numbers are good, so the full collection is the one reason left for
    // refusing. It is refused even though the collection came from a file that was cut short.
    EXPECT_FALSE(results.AddResult(Owner, "1/1/2100", {1, 2, 3, 4, 5, 6, 7}, false));
    EXPECT_EQ(Boxes.Events(),
              Refused("Cannot add result: a results file holds at most 32767 results.",
                      "Numbora - Add Lottery Result"));
    EXPECT_FALSE(results.IsChanged());
}

// The text in UTF-16 with its byte-order mark, from ASCII.
std::string Utf16(const std::string& text, bool bigEndian) {
    // Works for ASCII only, where each character becomes one unit with a zero high byte: the digit
    // 1, 0x31, gives 31 00 in little-endian order and 00 31 in big-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

TEST_F(ResultsTest, OtherLineEndsAndEncodingsReadAsTheSameFile) {
    // The hand-kept fixture, read as it is, then in each other form: the same results and
    // the same refusals, line for line.
    const std::string original = ReadBytes(NUMBORA_RECORDS_DATA "/results_input.lot");
    std::string unix;
    std::string crOnly;
    for (size_t i = 0; i < original.size(); ++i) {
        // A carriage return is dropped only before a line feed, so one that stands alone is kept.
        // The check of the length keeps the look ahead inside the text when it is the last
        // character.
        if (original[i] == '\r' && i + 1 < original.size() && original[i + 1] == '\n') {
            continue;
        }
        unix += original[i];
        crOnly += original[i] == '\n' ? '\r' : original[i];
    }
    // More answers than the file is expected to need; those left over are cleared before the next
    // form is read.
    for (int i = 0; i < 20; ++i) {
        Boxes.Answer(TAnswer::Ok);
    }
    std::string path = Dir.Write("draws.lot", original);
    TResults reference(Owner, path.c_str(), false);
    const std::vector<std::string> stored = Stored(reference);
    const std::vector<TEvent> events = Boxes.Events();
    // Guards the comparisons below, which would prove little if the reference itself had read next
    // to nothing.
    ASSERT_GE(stored.size(), 3u);

    // The last form joins big-endian units with lone carriage returns, so decoding and line
    // splitting are tried together.
    const std::pair<const char*, std::string> forms[] = {
        {"CR only", crOnly},
        {"UTF-8 mark", "\xEF\xBB\xBF" + unix},
        {"UTF-16 LE", Utf16(unix, false)},
        {"UTF-16 BE", Utf16(crOnly, true)},
    };
    for (const auto& [name, content] : forms) {
        SCOPED_TRACE(name);
        Boxes.Clear();
        for (int i = 0; i < 20; ++i) {
            Boxes.Answer(TAnswer::Ok);
        }
        // Each form goes to the same path, because the messages contain it and are compared word
        // for word.
        Dir.Write("draws.lot", content);
        TResults results(Owner, path.c_str(), false);
        EXPECT_EQ(Stored(results), stored);
        EXPECT_EQ(Boxes.Events(), events);
        // Saved, the history is whole.
        ASSERT_TRUE(results.SaveAs(Owner, path.c_str()));
        const std::string saved = Dir.Read("draws.lot");
        // One line feed for each stored result: all of them were written, and lines that were
        // refused or skipped do not come back.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'),
                  static_cast<std::ptrdiff_t>(stored.size()));
    }
}

TEST_F(ResultsTest, AFileThatIsNoResultsFileGetsOneMessage) {
    // One megabyte whose first byte is already NUL, since the formula below gives 0 for i = 0.
    std::string binary(1 << 20, '\0');
    for (size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>((i * 7919 + i / 3) % 251); // NUL bytes among the rest
    }
    // Cutting the two bytes of the mark leaves text with a NUL in each pair, and nothing at its
    // start to say how to read it.
    std::string utf16WithoutMark = Utf16("19/11/1994,1,2,3,4,5,6,7\r\n", false).substr(2);
    struct TCase {
        const char* Name;
        // A function and not a ready content, since the last case must stretch its file on the
        // disk. It returns nothing, as GoogleTest requires of a function that holds an ASSERT.
        std::function<void(const std::string&)> Make;
        std::string Text;
    };
    const TCase cases[] = {
        {"binary", [&](const std::string&) { Dir.Write("x.lot", binary); },
         "x.lot is not a lottery results file."},
        {"UTF-16 without its mark",
         [&](const std::string&) { Dir.Write("x.lot", utf16WithoutMark); },
         "x.lot is not a lottery results file."},
        // A sparse file takes no room on the disk, yet holds 30 GB.
        {"30 GB",
         [&](const std::string& path) {
             // The file begins with a valid line, so its size alone must be the reason for the
             // refusal. 30 shifted left by 30 bits is 32212254720 bytes, which is more than 32
             // bits hold, hence the LL.
             Dir.Write("x.lot", Valid);
             ASSERT_EQ(::truncate(path.c_str(), 30LL << 30), 0);
         },
         "x.lot is too large to be a lottery results file: it holds 32212254720 bytes."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        Boxes.Answer(TAnswer::Ok);
        std::string path = Dir.Path("x.lot");
        c.Make(path);
        TResults results(Owner, path.c_str(), false);
        EXPECT_TRUE(results.IsValid());
        EXPECT_EQ(results.GetCount(), 0);
        EXPECT_EQ(results.GetName(true), path);
        // The refusal of the file is the whole message: the box for a file without valid results
        // does not follow it.
        EXPECT_EQ(Boxes.Events(), Refused(c.Text, "Numbora - Load Lottery Results"));
        EXPECT_EQ(Boxes.Boxes().front().Owner, Owner);
    }
}

TEST_F(ResultsTest, ManyRefusedLinesGetTenBoxesAndACount) {
    std::string content = Valid;
    for (int i = 0; i < 3990; ++i) {
        content += "not a result\n";
    }
    content += "19/11/1994,1,2,3,4,5,6,7\n";
    std::string path = Dir.Write("draws.lot", content);
    // Ten refusals and the count make eleven boxes.
    for (int i = 0; i < 11; ++i) {
        Boxes.Answer(TAnswer::Ok);
    }
    TResults results(Owner, path.c_str(), false);
    EXPECT_EQ(Stored(results),
              (std::vector<std::string>{"19/11/1994,1,2,3,4,5,6,7", "7/1/1995,1,2,3,4,5,6,7"}));
    std::vector<TEvent> expected;
    for (int line = 2; line <= 11; ++line) {
        std::vector<TEvent> refused = Refused(FileRefusal("Invalid date", line, path), Invalid);
        expected.insert(expected.end(), refused.begin(), refused.end());
    }
    std::vector<TEvent> more =
        Refused("3980 more refused lines in file " + path + " were ignored.", Invalid);
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(Boxes.Events(), expected);

    // One more than ten: the count says so in the singular.
    Boxes.Clear();
    content = Valid;
    for (int i = 0; i < 11; ++i) {
        content += "not a result\n";
    }
    Dir.Write("draws.lot", content);
    for (int i = 0; i < 11; ++i) {
        Boxes.Answer(TAnswer::Ok);
    }
    TResults eleven(Owner, path.c_str(), false);
    EXPECT_EQ(Boxes.Boxes().back().Text, "1 more refused line in file " + path + " was ignored.");
    // Ten boxes and the count, although the count stands for a single line.
    EXPECT_EQ(Boxes.Boxes().size(), 11u);
}

} // namespace
} // namespace numbora::test
