// The common Open and Save dialogs: the filter in both letter cases, the current directory,
// the default extension, and the answerer that tests use in their place.

#include "platform/file_dialog.h"
#include "tests/support/modal_driver.h"
#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace numbora {
namespace {

// Runs the file dialog in two ways: as a real modal QFileDialog driven from a callback, and
// through an answerer function that replies without one. The fixture makes a temporary directory
// with three files the current one, then puts the process-wide state back. In the modal tests
// RunModal takes two callables, one that opens the dialog and one that works on the open widget;
// the second has to close it before RunFileDialog can return.
const TFileDialogSpec OpenResults{TFileDialogSpec::TKind::Open, "Lottery Results (*.LOT)|*.lot|",
                                  "LOT", true, false};
const TFileDialogSpec SaveResults{TFileDialogSpec::TKind::Save, "Lottery Results (*.LOT)|*.lot|",
                                  "LOT", false, true};

// The description before the first bar is kept, its own "(*.LOT)" included, and the pattern after
// it is written in both cases: "*.lot" becomes "(*.lot *.LOT)".
TEST(FileDialog, FilterMatchesBothLetterCases) {
    EXPECT_EQ(QtNameFilter("Lottery Results (*.LOT)|*.lot|"),
              "Lottery Results (*.LOT) (*.lot *.LOT)");
    EXPECT_EQ(QtNameFilter("Wave Files (*.WAV)|*.wav|"), "Wave Files (*.WAV) (*.wav *.WAV)");
}

class FileDialogInDirectory : public testing::Test {
protected:
    void SetUp() override {
        // The current directory belongs to the whole process, so the old one is kept for TearDown
        // to restore.
        Previous = QDir::currentPath();
        QDir::setCurrent(test::QtPath(Dir));
        // One name matches in capitals, one in small letters and one not at all, so a filtered
        // listing has exactly two rows.
        for (const char* name : {"LOTTERY.LOT", "draws.lot", "notes.txt"}) {
            QFile file(test::QtPath(Dir, name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override {
        QDir::setCurrent(Previous);
        // The answerer set in the last test holds a reference to a local vector, so it must not
        // stay set once that test is over.
        SetFileDialogAnswerer({});
    }

    test::TTempDir Dir;
    QString Previous;
};

TEST_F(FileDialogInDirectory, StartsInTheCurrentDirectoryAndShowsBothCases) {
    QStringList shown;
    EXPECT_EQ(test::RunModal([&] { return RunFileDialog(nullptr, OpenResults); },
                             [&](QWidget* modal) {
                                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                                 ASSERT_NE(dialog, nullptr);
                                 // Both sides are made canonical because the temporary directory
                                 // may be reached through a symbolic link.
                                 EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
                                           QDir(test::QtPath(Dir)).canonicalPath());
                                 auto* model = dialog->findChild<QFileSystemModel*>();
                                 ASSERT_NE(model, nullptr);
                                 const QModelIndex root = model->index(test::QtPath(Dir));
                                 // QFileSystemModel reads the directory in the background, so the
                                 // rows arrive later; this polls for up to five seconds.
                                 QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(root), 2, 5000);
                                 for (int row = 0; row < model->rowCount(root); ++row) {
                                     shown << model->fileName(model->index(row, 0, root));
                                 }
                                 dialog->reject();
                             }),
              std::nullopt);
    // The sort is case sensitive, so the capital L of LOTTERY.LOT comes before the small d of
    // draws.lot.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"LOTTERY.LOT", "draws.lot"}));
}

TEST_F(FileDialogInDirectory, SaveAppendsTheDefaultExtension) {
    EXPECT_EQ(test::RunModal([] { return RunFileDialog(nullptr, SaveResults); },
                             [](QWidget* modal) {
                                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                                 ASSERT_NE(dialog, nullptr);
                                 // "fileNameEdit" is the object name inside Qt's own dialog, so
                                 // this needs the widget dialog and not a native one.
                                 auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                                 ASSERT_NE(name, nullptr);
                                 name->setText("week52");
                                 // QFileDialog declares accept as protected, so it is called by
                                 // name through the meta-object.
                                 QMetaObject::invokeMethod(dialog, "accept");
                             }),
              Dir.Path("week52.LOT"));
}

TEST_F(FileDialogInDirectory, AnswererTakesThePlaceOfTheDialog) {
    std::vector<std::string> asked;
    SetFileDialogAnswerer([&](const TFileDialogSpec& spec) -> std::optional<std::string> {
        // The answerer sees the filter as the spec holds it, before any conversion to Qt's form;
        // the single entry expected below also shows that it was asked once.
        asked.push_back(spec.Filter);
        return std::string("/chosen/LOTTERY.LOT");
    });
    EXPECT_EQ(RunFileDialog(nullptr, OpenResults), std::string("/chosen/LOTTERY.LOT"));
    EXPECT_EQ(asked, std::vector<std::string>{"Lottery Results (*.LOT)|*.lot|"});
}

} // namespace
} // namespace numbora
