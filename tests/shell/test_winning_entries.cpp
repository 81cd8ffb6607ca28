// Checking the entries against a draw in the running program: the winning entries dialog
// that the program installs at start-up opens over the window that asked, with the lines of
// the entries file read from disk, and plays the chosen wave file.

#include "platform/qt_message_boxes.h"
#include "records/entries.h"
#include "records/results.h"
#include "shell/numbora_app.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal_driver.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/win/sound_fixtures.h"
#include "widgets/win/play_wave_file.h"
#include "widgets/win/winning_entry_dialog.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace numbora::test {
namespace {

class WinningEntriesTest : public TShellTest {
protected:
    WinningEntriesTest() { InstallWinningEntryDialog(); }

    void WriteFile(const char* name, const std::string& text) {
        QFile file(QtPath(Dir, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    // The program's own dialog is installed over this one, which is put back afterwards.
    TScopedSeam<TWinningEntriesDialog> Dialog{SetWinningEntriesDialog, {}};
    TScriptedMessageBoxes Boxes;
    TRecordingSoundOutput Output;
};

TEST_F(WinningEntriesTest, AWinningDrawOpensTheDialogOverTheFrameWithTheEntriesOfTheFile) {
    WriteFile("LOTTERY.LOT", "13/12/2026,1,2,3,4,5,6,7\r\n20/12/2026,5,12,20,33,41,47,9\r\n");
    WriteFile("MINE.ENT", "5,12,20,33,41,9\r\n1,2,3,4,6,8\r\n3,12,17,20,25,33\r\n");
    ASSERT_TRUE(WriteTone(Path("WIN.WAV"), SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 1, 11025, 4000));
    WriteFile("NUMBORA.INI", "[Numbora]\r\nResultFile0=" + Path("LOTTERY.LOT") + "\r\nEntryFile0=" +
                                 Path("MINE.ENT") + "\r\nWaveFile0=" + Path("WIN.WAV") + "\r\n");
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    Frame->show();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_NE(Spy->Entries, nullptr);
    ASSERT_EQ(Spy->Entries->GetCount(), 3);
    ASSERT_NE(Spy->Results, nullptr);

    bool opened = false;
    test::RunModal(
        [&] {
            Spy->Entries->CheckAgainstResultAt(WindowHandle(Frame.get()), Spy->Results.get(), 1,
                                               false);
        },
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<TWinningEntryDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            opened = true;
            EXPECT_EQ(dialog->parentWidget(), Frame.get());
            EXPECT_TRUE(dialog->isVisible());
            // Centred over the frame.
            const QPoint offset =
                dialog->frameGeometry().center() - Frame->frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 2);

            EXPECT_EQ(dialog->ControlAs<QLabel>(ControlResultDate)->text(), "20/12/2026");
            EXPECT_EQ(dialog->ControlAs<QLabel>(ControlResultNumbers)->text(),
                      "5, 12, 20, 33, 41, 47, (9)");
            auto* list = dialog->ControlAs<QListWidget>(ControlWinningList);
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->text(), "  1,   2,   3,   4,   6,   8  :  no matches");
            EXPECT_EQ(list->item(1)->text(), "  3, 12, 17, 20, 25, 33  :  3 matches");
            EXPECT_EQ(list->item(2)->text(), "  5,   9, 12, 20, 33, 41  :  5 matches and bonus");
            EXPECT_FALSE(list->item(0)->isSelected());
            EXPECT_TRUE(list->item(1)->isSelected());
            EXPECT_TRUE(list->item(2)->isSelected());
            EXPECT_EQ(dialog->ControlAs<QLabel>(24009)->text(), "1"); // 5+B:
            EXPECT_EQ(dialog->ControlAs<QLabel>(24007)->text(), "0"); // 5:

            QTRY_COMPARE(Output.Plays.size(), 1u);
            EXPECT_EQ(Output.Plays[0]->Sound->SampleRate, 11025);
            QTest::mouseClick(dialog->Control(ControlWinningDone), Qt::LeftButton);
        });
    EXPECT_TRUE(opened);
    ASSERT_EQ(Output.Plays.size(), 1u);
    EXPECT_TRUE(Output.Plays[0]->Stopped);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Boxes.Events().empty());
}

TEST(WinningEntriesAtStartUp, TheProgramInstallsTheDialog) {
    const TTempDir dir;
    const TCurrentDir inDir(dir.Dir());
    // The program installs its dialog over this one, which is put back afterwards.
    const TScopedSeam dialog(SetWinningEntriesDialog, TWinningEntriesDialog{});
    {
        TNumboraApp app(*qApp);
        app.InitMainWindow();
        TNumboraFrame* frame = app.MainWindow();
        auto* client = qobject_cast<TNumbora*>(frame->centralWidget());
        ASSERT_NE(client, nullptr);
        QSignalSpy finished(client, &TNumbora::StartupFinished);
        ASSERT_TRUE(finished.wait(10000));
        ASSERT_NE(client->Entries, nullptr);

        // A check asked for with an empty entries file still shows the dialog.
        bool opened = false;
        test::RunModal(
            [&] {
                client->Entries->CheckAgainstResult(WindowHandle(frame), "20/12/2026",
                                                    {5, 12, 20, 33, 41, 47, 9}, true);
            },
            [&](QWidget* modal) {
                opened = qobject_cast<TWinningEntryDialog*>(modal) != nullptr;
                EXPECT_EQ(modal->parentWidget(), frame);
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        EXPECT_TRUE(opened);
    }
}

} // namespace
} // namespace numbora::test
