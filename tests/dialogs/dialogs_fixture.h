#pragma once

// What the entry and result dialog tests share: real collections on files in a temporary
// directory, the scripted message boxes, a fixed "today", and a recording stand-in for the
// winning entries dialog.

#include "platform/template_dialog.h"
#include "records/draw_date.h"
#include "records/entries.h"
#include "records/results.h"
#include "records/winning_entries.h"
#include "tests/support/modal_driver.h"
#include "tests/support/qt_paths.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbora::test {

// Three draws, the last on Saturday 25 November 1995.
inline const char* const SampleResults = "18/11/1995,3,11,19,27,35,43,7\r\n"
                                         "25/11/1995,1,2,3,4,5,7,6\r\n"
                                         "4/11/1995,2,4,6,8,10,12,14\r\n";
// Two entries: the first has five numbers and the bonus of 25/11/1995.
inline const char* const SampleEntries = "1,2,3,4,5,6\r\n10,20,30,40,41,42\r\n";

class TDialogsTest : public testing::Test {
protected:
    TDialogsTest() {
        Results =
            std::make_unique<TResults>(nullptr, Write("draws.lot", SampleResults).c_str(), false);
        Entries = std::make_unique<TEntries>(nullptr, Write("mine.ent", SampleEntries).c_str(),
                                             nullptr, false);
    }

    std::string Write(const char* name, const char* text) const {
        const QString path = QtPath(Dir, QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    }

    std::vector<int16_t> StoredResult(const char* date) const {
        TResultNumbers numbers{};
        Results->GetResultByDate(date, numbers);
        return {numbers.begin(), numbers.end()};
    }
    std::vector<int16_t> StoredEntry(int position) const {
        TEntryNumbers numbers{};
        Entries->GetEntry(position, numbers);
        return {numbers.begin(), numbers.end()};
    }

    // Friday 1 December 1995, unless a test sets another day.
    TDrawDate Today{1, 12, 1995};
    TTempDir Dir;
    TScriptedMessageBoxes Boxes;
    std::unique_ptr<TResults> Results;
    std::unique_ptr<TEntries> Entries;
    std::vector<TWinningEntries> Winnings;
    std::vector<TWindowHandle> WinningOwners;

private:
    TScopedSeam<TDrawDate::TTodaySource> FixedToday{TDrawDate::SetTodaySource,
                                                    [this] { return Today; }};
    TScopedSeam<TWinningEntriesDialog> Winning{
        SetWinningEntriesDialog, [this](TWindowHandle owner, const TWinningEntries& outcome) {
            WinningOwners.push_back(owner);
            Winnings.push_back(outcome);
        }};
};

// Runs the dialog modally with `steps` done on it once it is open; `steps` ends it (see
// test::RunModal for a dialog that never opens or is left open). Returns the end code.
inline int RunModal(TTemplateDialog& dialog, const std::function<void()>& steps) {
    return test::RunModal([&] { return dialog.Execute(); },
                          [&](QWidget* modal) {
                              EXPECT_EQ(modal, &dialog);
                              steps();
                          });
}

// The box and sound of input the collection refuses.
inline std::vector<TEvent> Refused(const std::string& text, const std::string& caption) {
    return {Beep(TIcon::Exclamation), Box(text, caption, TIcon::Exclamation, TButtons::Ok)};
}

} // namespace numbora::test
