#pragma once

// What the list dialog tests share: collections on real files in a temporary directory,
// scripted message boxes, a recording winning entries dialog, and a modal run driven from
// inside.

#include "records/entries.h"
#include "records/results.h"
#include "records/winning_entries.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/support/modal_driver.h"
#include "tests/support/scripted_message_boxes.h"

#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbora::test {

class TListDialogTest : public testing::Test {
protected:
    TListDialogTest() {
        Previous =
            SetWinningEntriesDialog([this](TWindowHandle owner, const TWinningEntries& outcome) {
                Checked.push_back(outcome);
                CheckOwners.push_back(owner);
            });
    }
    ~TListDialogTest() override { SetWinningEntriesDialog(Previous); }

    std::string Write(const char* name, const std::string& text) {
        const QString path = Dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }
    std::unique_ptr<TResults> OpenResults(const char* name, const std::string& text) {
        return std::make_unique<TResults>(nullptr, Write(name, text).c_str(), false);
    }
    std::unique_ptr<TEntries> OpenEntries(const char* name, const std::string& text) {
        return std::make_unique<TEntries>(nullptr, Write(name, text).c_str(), nullptr, false);
    }

    // Runs `dialog` modally, doing `steps` once it is up; `steps` closes it. Returns the end
    // code.
    template <class TDialog> int Run(TDialog& dialog, std::function<void()> steps) {
        return RunModal(dialog, std::move(steps));
    }

    static QStringList Lines(const QListWidget* list) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            lines.append(list->item(row)->text());
        }
        return lines;
    }
    // The selected rows (the designed list selects one line at most).
    static std::vector<int> Selected(const QListWidget* list) {
        std::vector<int> rows;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    static void Click(QWidget* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir Dir;
    TScriptedMessageBoxes Boxes;
    std::vector<TWinningEntries> Checked;
    std::vector<TWindowHandle> CheckOwners;

private:
    TWinningEntriesDialog Previous;
};

} // namespace numbora::test
