#pragma once

// What the installer tests share: a temporary home (the default installation directory lies in
// it), desktop directories that cannot be made (so the desktop menu does not answer unless a
// test puts a recording server in its place), scripted message boxes, and an installation disk
// made from the real build output with our compressor.

#include "install/install_dialog.h"
#include "install/lz/szdd_compressor.h"
#include "install/progman.h"
#include "install/status_dialog.h"
#include "tests/support/qt_paths.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace numbora::test {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(data);
}

// The names in a directory, sorted; hidden ones too (a left-over temporary file would be one).
inline QStringList Names(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// The disk: every source of the file table, the compressed ones made from the real files of
// the build, and what each installed file must hold.
struct TDisk {
    TTempDir Dir;
    std::map<QString, QByteArray> Installed; // installed name -> its bytes

    static const TDisk& Get() {
        static const std::unique_ptr<TDisk> disk = Make();
        return *disk;
    }

    QString Path(const QString& name) const { return QtPath(Dir, name); }

private:
    static std::unique_ptr<TDisk> Make() {
        auto disk = std::make_unique<TDisk>();
        struct TSource {
            const char* DiskName;
            QString From;
            const char* InstalledName;
        };
        const QString data = QStringLiteral(NUMBORA_DISK_DATA);
        const TSource sources[] = {
            {"NUMBORA.EX_", QStringLiteral(NUMBORA_PROGRAM), "numbora"},
            {"NUMBORA.HL_", QStringLiteral(NUMBORA_HELP_BUNDLE), "NUMBORA.HLP"},
            {"NUMHELP.EX_", QStringLiteral(NUMBORA_HELP_PROGRAM), "numbora-help"},
            {"NUMBORA.IN_", data + QStringLiteral("/NUMBORA.INI"), "NUMBORA.INI"},
            {"LOTTERY.LOT", data + QStringLiteral("/LOTTERY.LOT"), "LOTTERY.LOT"},
            {"README.TXT", data + QStringLiteral("/README.TXT"), "README.TXT"},
            {"TADA.WA_", QStringLiteral(NUMBORA_TADA), "TADA.WAV"},
            {"NUMBORA.PN_", QStringLiteral(NUMBORA_ICON), "NUMBORA.PNG"},
        };
        for (const TSource& source : sources) {
            const QByteArray bytes = ReadAll(source.From);
            EXPECT_FALSE(bytes.isEmpty()) << source.From.toStdString();
            const QString diskName = QString::fromLatin1(source.DiskName);
            QByteArray onDisk = bytes;
            if (diskName.endsWith(u'_')) {
                const std::vector<uint8_t> compressed =
                    CompressSzdd(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           static_cast<size_t>(bytes.size())),
                                 source.InstalledName[std::strlen(source.InstalledName) - 1]);
                onDisk = QByteArray(reinterpret_cast<const char*>(compressed.data()),
                                    static_cast<qsizetype>(compressed.size()));
            }
            WriteAll(disk->Path(diskName), onDisk);
            disk->Installed[QString::fromLatin1(source.InstalledName)] = bytes;
        }
        return disk;
    }
};

// A desktop menu that answers and records every command string; `Accept` says which it
// carries out.
struct TMenuRecord {
    bool Answers = true;
    std::vector<std::string> Commands;
    std::function<bool(const std::string&)> Accept = [](const std::string&) { return true; };
    int Connects = 0;
    int Disconnects = 0;
};

class TRecordingServer final : public TProgmanServer {
public:
    explicit TRecordingServer(TMenuRecord& record) : Record(record) {}
    bool Connect() override {
        ++Record.Connects;
        return Record.Answers;
    }
    bool Execute(const std::string& commands) override {
        Record.Commands.push_back(commands);
        return Record.Accept(commands);
    }
    void Disconnect() override { ++Record.Disconnects; }

private:
    TMenuRecord& Record;
};

class TInstallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SavedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(QtPath(Home)));
        // A file where the desktop directories would have to be made: the menu cannot answer.
        WriteAll(QtPath(Home, QStringLiteral("blocked")), "not a directory");
        qputenv("XDG_DATA_HOME", QFile::encodeName(QtPath(Home, QStringLiteral("blocked/data"))));
        qputenv("XDG_CONFIG_HOME",
                QFile::encodeName(QtPath(Home, QStringLiteral("blocked/config"))));
        Frame = std::make_unique<QWidget>();
        Frame->resize(800, 600);
        Frame->show();
    }
    void TearDown() override {
        Menu.reset();
        Frame.reset();
        qputenv("HOME", SavedHome);
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A dialog over the stand-in background window, reading the test's disk.
    std::unique_ptr<TInstallDialog> MakeDialog(const QString& path) {
        auto dialog = std::make_unique<TInstallDialog>(Frame.get());
        dialog->SetSourceDirectories({QtPath(Disk().Dir)});
        dialog->show();
        dialog->GetPathEdit()->setText(path);
        return dialog;
    }

    void UseMenu(TMenuRecord& record) {
        Menu.emplace(SetProgmanServerFactory,
                     [&record] { return std::make_unique<TRecordingServer>(record); });
    }

    static const TDisk& Disk() { return TDisk::Get(); }
    QString HomePath(const QString& name) const { return QtPath(Home, name); }

    // The installation log as the installation must write it for these lines.
    static QByteArray Log(const std::vector<QString>& lines) {
        QByteArray log = "[Numbora Installation]\r\n";
        for (const QString& line : lines) {
            log += line.toUtf8() + "\r\n";
        }
        return log;
    }
    // "File=<directory>/<name>" for every row of the table.
    static std::vector<QString> FileLines(const QString& directory) {
        std::vector<QString> lines;
        for (const char* name : {"numbora", "NUMBORA.HLP", "numbora-help", "NUMBORA.INI",
                                 "LOTTERY.LOT", "README.TXT", "TADA.WAV", "NUMBORA.PNG"}) {
            lines.push_back(QStringLiteral("File=") + directory + u'/' + QLatin1String(name));
        }
        return lines;
    }

    static TEvent Warning(const std::string& text) {
        return Box(text, "", TIcon::Exclamation, TButtons::Ok);
    }
    static TEvent Error(const std::string& text) {
        return Box(text, "", TIcon::Stop, TButtons::Ok);
    }
    static const inline std::string NotResponding =
        "Program Manager not responding.\n\nCannot create group or icons";

    TTempDir Home;
    QByteArray SavedHome;
    std::unique_ptr<QWidget> Frame;
    std::optional<TScopedSeam<TProgmanServerFactory>> Menu;
};

} // namespace numbora::test
