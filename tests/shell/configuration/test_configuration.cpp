// The configuration file: how each kind of line is read, the exact bytes written, and real
// files in a temporary directory (missing file, replacing, the Retry/Cancel question).

#include "records/file_io.h"
#include "shell/configuration/configuration_file.h"
#include "tests/support/qt_paths.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numbora {
namespace {

using test::Beep;
using test::Box;
using test::TEvent;
using test::TScriptedMessageBoxes;

// One text to read and the changes it should make to default settings; an Expect that does nothing
// means the text must leave the defaults standing.
struct TReadCase {
    const char* Text; // the whole file
    std::function<void(TSettings&)> Expect;
};

TEST(ConfigurationRead, EachKindOfLine) {
    // The 300-letter folder is longer than common file systems allow for one name; it is only
    // parsed as text, never opened.
    const std::string longPath = "/home/user/" + std::string(300, 'x') + "/LOTTERY.LOT";
    // Numbers are read from their leading part, after blanks and an optional sign: "  3rd" is 3,
    // and no digits at all is 0. The low 16 bits are kept: 65539 - 65536 = 3, 70000 - 65536 =
    // 4464, 40000 - 65536 = -25536, and 65536 becomes 0, which turns AutoSave off. Twenty nines
    // are 10^20 - 1, whose low 16 bits are all ones, hence -1; capping at the largest 64-bit
    // integer gives the same. A mode value outside the known digits selects the default, even
    // after a valid line.
    const TReadCase cases[] = {
        {"CalculationMode=3", [](TSettings& s) { s.CalculationMode = 117; }},
        {"CalculationMode=2", [](TSettings& s) { s.CalculationMode = 118; }},
        {"CalculationMode=1", [](TSettings& s) { s.CalculationMode = 119; }},
        {"CalculationMode=3\r\nCalculationMode=0", [](TSettings&) {}},
        {"CalculationMode=4\nCalculationMode=9", [](TSettings&) {}},
        {"CalculationMode=65539", [](TSettings& s) { s.CalculationMode = 117; }}, // low 16 bits
        {"CalculationMode=  3rd", [](TSettings& s) { s.CalculationMode = 117; }},
        {"CalculationMode=+2", [](TSettings& s) { s.CalculationMode = 118; }},
        {"InputMode=1", [](TSettings& s) { s.InputMode = 115; }},
        {"InputMode=1\nInputMode=2", [](TSettings&) {}},
        {"OutputMode=1", [](TSettings& s) { s.OutputMode = 122; }},
        {"OutputMode=1\nOutputMode=yes", [](TSettings&) {}},
        {"Weight2=-5", [](TSettings& s) { s.Weight[2] = -5; }},
        {"Weight0=70000", [](TSettings& s) { s.Weight[0] = 4464; }},
        {"Weight1=40000", [](TSettings& s) { s.Weight[1] = -25536; }},
        {"Weight3=99999999999999999999", [](TSettings& s) { s.Weight[3] = -1; }},
        {"Weight4=", [](TSettings& s) { s.Weight[4] = 0; }},
        {"Weight0", [](TSettings& s) { s.Weight[0] = 0; }},
        {"Weight5=9\nWeight=9\nWeight00=9", [](TSettings&) {}},
        {"AutoSave=1", [](TSettings& s) { s.AutoSave = true; }},
        {"AutoSave=-2", [](TSettings& s) { s.AutoSave = true; }},
        {"AutoSave=1\r\nAutoSave=65536", [](TSettings&) {}},
        {"IncludeBonusInStatistics=7", [](TSettings& s) { s.IncludeBonusInStatistics = true; }},
        // Nothing is trimmed, and key names are compared exactly as written.
        {"AutoSave = 1\nautosave=1\nAUTOSAVE=1\n AutoSave=1", [](TSettings&) {}},
        {"ResultFile0= /tmp/a b.lot ", [](TSettings& s) { s.ResultFile[0] = " /tmp/a b.lot "; }},
        // Leading "=" before the key is skipped; lines without a key are skipped.
        {"==AutoSave=1\n\n=\n===\n", [](TSettings& s) { s.AutoSave = true; }},
        // Slots by the digit their key names; an empty value leaves the slot as it was.
        {"EntryFile2=A.ENT", [](TSettings& s) { s.EntryFile[2] = "A.ENT"; }},
        {"ResultFile3=", [](TSettings&) {}},
        {"ResultFile1=/a.lot\nResultFile1=\nResultFile1=/b.lot\nResultFile1=",
         [](TSettings& s) { s.ResultFile[1] = "/b.lot"; }},
        {"ResultFile5=/x\nResultFile=/x\nResultFile01=/x\nresultfile0=/x", [](TSettings&) {}},
        // A value runs to the end of its line, "=" and all.
        {"WaveFile0=/music/a=b.wav", [](TSettings& s) { s.WaveFile[0] = "/music/a=b.wav"; }},
        {"WaveFile4==odd", [](TSettings& s) { s.WaveFile[4] = "=odd"; }},
        // CR LF and LF both end lines; the last line may lack its end.
        {"[Numbora]\r\nResultFile0=/r.lot\r\nEntryFile0=/e.ent\nWaveFile1=/w.wav",
         [](TSettings& s) {
             s.ResultFile[0] = "/r.lot";
             s.EntryFile[0] = "/e.ent";
             s.WaveFile[1] = "/w.wav";
         }},
        // The section line is decoration: keys count anywhere, the section line is no key.
        {"AutoSave=1\n[Numbora]\n[Numbora]=1\n[Other]\nInputMode=1\n",
         [](TSettings& s) {
             s.AutoSave = true;
             s.InputMode = 115;
         }},
        {"Comment; CalculationMode=3\nUnknownKey=3\n", [](TSettings&) {}},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TSettings read;
        TConfigurationFile::ReadText(c.Text, read);
        // Both objects start from the same defaults, so a case states only its differences. What
        // the defaults are is pinned by the "defaults" case of the write test.
        TSettings expected;
        c.Expect(expected);
        EXPECT_EQ(read, expected);
    }
    // No length limit on a line or a path.
    TSettings read;
    // The line after the long one shows that reading goes on at the right place.
    TConfigurationFile::ReadText("ResultFile2=" + longPath + "\r\nAutoSave=1\r\n", read);
    EXPECT_EQ(read.ResultFile[2], longPath);
    EXPECT_TRUE(read.AutoSave);
}

// The starting values differ from the defaults, so a ReadText that reset the settings before
// reading would fail here.
TEST(ConfigurationRead, OnlyWhatTheFileNamesChanges) {
    TSettings settings;
    settings.ResultFile = {"/0", "/1", "/2", std::nullopt, "/4"};
    settings.Weight = {9, 8, 7, 6, 5};
    settings.CalculationMode = 118;
    settings.AutoSave = true;
    TSettings expected = settings;
    // Slot 1 is replaced and Weight3 goes from 6 to -1, while the empty value for slot 4 must
    // leave "/4" in place.
    TConfigurationFile::ReadText("ResultFile1=/new\nWeight3=-1\nResultFile4=\n", settings);
    expected.ResultFile[1] = "/new";
    expected.Weight[3] = -1;
    EXPECT_EQ(settings, expected);
}

// What names the case in failure output; Expected is the complete text, compared byte for byte
// with its CR LF line ends.
struct TWriteCase {
    const char* What;
    std::function<void(TSettings&)> Change;
    const char* Expected;
};

TEST(ConfigurationWrite, TheExactFileAfterEachKindOfChange) {
    const TWriteCase cases[] = {
        {"defaults", [](TSettings&) {},
         "[Numbora]\r\nWeight0=4\r\nWeight1=3\r\nWeight2=2\r\nWeight3=1\r\nWeight4=0\r\n"
         "IncludeBonusInStatistics=0\r\nInputMode=0\r\nOutputMode=0\r\nCalculationMode=0\r\n"
         "AutoSave=0\r\n"},
        {"one results file and Auto-Save",
         [](TSettings& s) {
             s.ResultFile[0] = "/home/user/NUMBORA/LOTTERY.LOT";
             s.AutoSave = true;
         },
         "[Numbora]\r\nResultFile0=/home/user/NUMBORA/LOTTERY.LOT\r\nWeight0=4\r\nWeight1=3\r\n"
         "Weight2=2\r\nWeight3=1\r\nWeight4=0\r\nIncludeBonusInStatistics=0\r\nInputMode=0\r\n"
         "OutputMode=0\r\nCalculationMode=0\r\nAutoSave=1\r\n"},
        {"recent lists with gaps, in list order",
         [](TSettings& s) {
             // The order of these assignments does not show in the text: results files come first,
             // then entries, then wave files, each by rising slot number, and a slot without a
             // name gives no line.
             s.WaveFile[0] = "/w0.wav";
             s.EntryFile[2] = "/A.ENT";
             s.ResultFile[4] = "/r4.lot";
             s.ResultFile[1] = "/r1 a=b.lot";
             s.EntryFile[3] = ""; // an empty name is no name
         },
         "[Numbora]\r\nResultFile1=/r1 a=b.lot\r\nResultFile4=/r4.lot\r\nEntryFile2=/A.ENT\r\n"
         "WaveFile0=/w0.wav\r\nWeight0=4\r\nWeight1=3\r\nWeight2=2\r\nWeight3=1\r\nWeight4=0\r\n"
         "IncludeBonusInStatistics=0\r\nInputMode=0\r\nOutputMode=0\r\nCalculationMode=0\r\n"
         "AutoSave=0\r\n"},
        {"weightings, bonus, input and output modes, random",
         [](TSettings& s) {
             // 32767 and -32768 are the ends of the 16-bit range and must be written in full. The
             // modes are stored as command numbers but written as digits: 115 and 122 both become
             // 1, and 117 becomes 3.
             s.Weight = {-5, 0, 32767, -32768, 12};
             s.IncludeBonusInStatistics = true;
             s.InputMode = 115;
             s.OutputMode = 122;
             s.CalculationMode = 117;
         },
         "[Numbora]\r\nWeight0=-5\r\nWeight1=0\r\nWeight2=32767\r\nWeight3=-32768\r\n"
         "Weight4=12\r\nIncludeBonusInStatistics=1\r\nInputMode=1\r\nOutputMode=1\r\n"
         "CalculationMode=3\r\nAutoSave=0\r\n"},
    };
    for (const TWriteCase& c : cases) {
        SCOPED_TRACE(c.What);
        TSettings settings;
        c.Change(settings);
        EXPECT_EQ(TConfigurationFile::Format(settings), c.Expected);
    }
    // Each calculation mode's digit.
    const std::pair<int16_t, const char*> modes[] = {{116, "CalculationMode=0"},
                                                     {119, "CalculationMode=1"},
                                                     {118, "CalculationMode=2"},
                                                     {117, "CalculationMode=3"},
                                                     {555, "CalculationMode=0"}};
    // The digits run against the numbers, 119 being 1 and 117 being 3. A number that is no mode,
    // such as 555, is written as 0, the same as 116.
    for (const auto& [mode, line] : modes) {
        TSettings settings;
        settings.CalculationMode = mode;
        // The line ends on both sides make this match a whole line, so "CalculationMode=1" could
        // not be found inside a longer value.
        EXPECT_NE(TConfigurationFile::Format(settings).find(std::string("\r\n") + line + "\r\n"),
                  std::string::npos)
            << mode;
    }
}

TEST(ConfigurationWrite, WhatIsWrittenReadsBackTheSame) {
    TSettings settings;
    settings.ResultFile = {"/a/LOTTERY.LOT", std::nullopt, "/b/x=y.lot", std::nullopt, "/c"};
    // Written with its blanks directly after the "=", and read back whole because values are not
    // trimmed.
    settings.EntryFile[0] = " /with blanks ";
    // The line becomes "WaveFile3==leading.wav"; the first "=" ends the key and the second belongs
    // to the name.
    settings.WaveFile[3] = "=leading.wav";
    settings.Weight = {-5, 1, 2, 3, -32768};
    settings.IncludeBonusInStatistics = true;
    settings.OutputMode = 122;
    settings.CalculationMode = 119;
    TSettings read;
    // Empty slots write no line, so they match only because read starts from defaults with no
    // names in them.
    TConfigurationFile::ReadText(TConfigurationFile::Format(settings), read);
    EXPECT_EQ(read, settings);

    // A name with a line break cannot be stored on a line: it is left out rather than
    // written as a different name and a stray key line.
    TSettings broken;
    broken.ResultFile[0] = "/tmp/x\r\nAutoSave=1";
    const std::string text = TConfigurationFile::Format(broken);
    EXPECT_EQ(text.find("ResultFile0"), std::string::npos);
    // The program's own AutoSave line must still be there with its true value, although the name
    // that was left out contained the same key.
    EXPECT_NE(text.find("AutoSave=0\r\n"), std::string::npos);
    EXPECT_EQ(text.find("AutoSave=1"), std::string::npos);
}

// The marker tells a file that cannot be opened from one that is empty. The file is opened without
// text translation, so CR LF reaches the comparison unchanged.
std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll().toStdString();
}

TEST(ConfigurationFile, SavesAndLoadsRealFiles) {
    // No answers are scripted, since nothing in this test should ask; the check at the end
    // confirms that no beep or box occurred.
    TScriptedMessageBoxes boxes;
    const test::TTempDir directory;
    const QString path = test::QtPath(directory, "NUMBORA.INI");
    const TConfigurationFile file(QFile::encodeName(path).toStdString());

    TSettings settings;
    // A value other than the default, so a Load that reset the settings before finding no file
    // would be noticed.
    settings.CalculationMode = 117; // unchanged by a missing file
    EXPECT_FALSE(file.Load(settings));
    EXPECT_EQ(settings.CalculationMode, 117);

    settings.ResultFile[0] = "/data/LOTTERY.LOT";
    ASSERT_TRUE(file.Save(settings, nullptr));
    EXPECT_EQ(ReadAll(path), TConfigurationFile::Format(settings));
    TSettings loaded;
    EXPECT_TRUE(file.Load(loaded));
    EXPECT_EQ(loaded, settings);

    // A rewrite replaces the whole file and leaves nothing else behind in the directory.
    settings.ResultFile[0].reset();
    settings.AutoSave = true;
    ASSERT_TRUE(file.Save(settings, nullptr));
    EXPECT_EQ(ReadAll(path), TConfigurationFile::Format(settings));
    // Hidden files are listed too, so a temporary file left over from the saving would show up
    // even with a dot in front of its name.
    EXPECT_EQ(QDir(test::QtPath(directory)).entryList(QDir::Files | QDir::Hidden),
              QStringList{"NUMBORA.INI"});

    // Removed while the program runs: the next change writes it again.
    QFile::remove(path);
    ASSERT_TRUE(file.Save(settings, nullptr));
    EXPECT_EQ(ReadAll(path), TConfigurationFile::Format(settings));
    EXPECT_TRUE(boxes.Events().empty());
}

TEST(ConfigurationFile, LivesInTheCurrentDirectory) {
    const test::TTempDir directory;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(test::QtPath(directory)));
    // The path is fixed when the object is made: the current directory changes back before GetPath
    // is called, and the result must still name the temporary one.
    const TConfigurationFile file = TConfigurationFile::InCurrentDirectory();
    // The current directory belongs to the whole process, so it is put back before anything is
    // checked.
    QDir::setCurrent(previous);
    // The system reports the current directory with links resolved, so the expected path is made
    // canonical as well; otherwise a temporary directory reached through a link would not compare
    // equal.
    EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(file.GetPath())),
              QDir(test::QtPath(directory)).canonicalPath() + "/NUMBORA.INI");
}

// Where a program started in a directory keeps its settings: a NUMBORA.INI there (of any
// kind: a link or a directory in its place is reported when it is used), else the user's
// configuration folder by the XDG rules, else the start directory after all.
TEST(ConfigurationLocation, TheStartDirectoryFirstThenTheUsersFolder) {
    const test::TTempDir root;
    const std::string start = root.Path("start");
    const std::string home = root.Path("home");
    const std::string config = root.Path("config");
    // Only the start directory is created. The home and config folders do not exist, so their
    // places must be worked out from the names alone.
    ASSERT_TRUE(QDir().mkpath(test::QtPath(root, "start")));
    const std::string here = start + "/NUMBORA.INI";
    struct TCase {
        const char* Name;
        std::function<void()> Make; // what is in the start directory
        // No value stands for a variable that is not set and is passed on as a null pointer; an
        // empty string stands for one that is set but empty.
        std::optional<std::string> ConfigHome, Home;
        std::string Expected;
    };
    const std::function<void()> nothing = [] {};
    // The cases follow the order of choice: anything named NUMBORA.INI in the start directory wins
    // over both variables, then an absolute XDG_CONFIG_HOME, then an absolute HOME, and with none
    // of these the start directory is used again.
    const TCase cases[] = {
        {"a file there", [&] { ReplaceFile(here, "AutoSave=1\r\n"); }, config, home, here},
        {"a dangling link there", [&] { ASSERT_EQ(::symlink("gone", here.c_str()), 0); }, config,
         home, here},
        {"a directory there", [&] { ASSERT_EQ(::mkdir(here.c_str(), 0700), 0); }, config, home,
         here},
        {"none: XDG_CONFIG_HOME", nothing, config, home, config + "/numbora/NUMBORA.INI"},
        {"none: XDG_CONFIG_HOME with a slash", nothing, config + "/", home,
         config + "/numbora/NUMBORA.INI"},
        {"none: a relative XDG_CONFIG_HOME is ignored", nothing, "relative/config", home,
         home + "/.config/numbora/NUMBORA.INI"},
        {"none: an empty XDG_CONFIG_HOME is ignored", nothing, "", home,
         home + "/.config/numbora/NUMBORA.INI"},
        {"none: HOME only", nothing, std::nullopt, home, home + "/.config/numbora/NUMBORA.INI"},
        {"none: neither", nothing, std::nullopt, std::nullopt, here},
        {"none: a relative HOME", nothing, std::nullopt, "home", here},
    };
    for (const TCase& c : cases) {
        // Whatever the previous case left under this name has to go first. unlink removes a file
        // or a link, even a dangling one, and rmdir removes a directory; the call that does not
        // fit fails, and its result is ignored.
        SCOPED_TRACE(c.Name);
        ::unlink(here.c_str());
        ::rmdir(here.c_str());
        c.Make();
        const TConfigurationFile file =
            TConfigurationFile::Locate(start, c.ConfigHome ? c.ConfigHome->c_str() : nullptr,
                                       c.Home ? c.Home->c_str() : nullptr);
        EXPECT_EQ(file.GetPath(), c.Expected);
    }
    // Locating makes nothing.
    EXPECT_FALSE(QFile::exists(test::QtPath(root, "home/.config")));
    EXPECT_FALSE(QFile::exists(test::QtPath(root, "config")));
}

TEST(ConfigurationLocation, TheUsersFolderIsMadeOnTheFirstSaveForTheUserOnly) {
    TScriptedMessageBoxes boxes;
    const test::TTempDir root;
    const std::string start = root.Dir().string();
    const std::string config = start + "/config";
    // The start directory is the temporary root and holds no NUMBORA.INI, so the config folder is
    // chosen although it does not exist yet.
    const TConfigurationFile file = TConfigurationFile::Locate(start, config.c_str(), nullptr);
    TSettings settings;
    EXPECT_FALSE(file.Load(settings)); // a first start: nothing there, nothing made
    EXPECT_FALSE(QFile::exists(test::QtPath(root, "config")));

    settings.CalculationMode = 117;
    ASSERT_TRUE(file.Save(settings, nullptr));
    EXPECT_EQ(ReadAll(test::QtPath(root, "config/numbora/NUMBORA.INI")),
              TConfigurationFile::Format(settings));
    // Both levels were missing, so this one Save had to make the outer folder as well as the inner
    // one.
    for (const char* folder : {"config", "config/numbora"}) {
        struct stat status {};
        ASSERT_EQ(::stat(root.Path(folder).c_str(), &status), 0);
        // The mask keeps the permission bits and drops the file type. A folder made with mode 0777
        // under the common umask 022 would show 0755 here and fail.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_FALSE(QFile::exists(test::QtPath(root, "NUMBORA.INI")));
    TSettings loaded;
    EXPECT_TRUE(file.Load(loaded));
    EXPECT_EQ(loaded, settings);

    // A folder that cannot be made is put to the user like a file that cannot be written.
    ASSERT_TRUE(QFile(test::QtPath(root, "blocked")).open(QIODevice::WriteOnly));
    // "blocked" is an ordinary file, so no folder can be made beneath it, whatever rights the user
    // running the test has.
    const std::string blocked = start + "/blocked";
    const TConfigurationFile nowhere = TConfigurationFile::Locate(start, blocked.c_str(), nullptr);
    // This second script takes the questions while it exists, so the outer one must still be empty
    // at the end.
    TScriptedMessageBoxes cancel{TAnswer::Cancel};
    EXPECT_FALSE(nowhere.Save(settings, nullptr));
    EXPECT_EQ(cancel.Events(),
              (std::vector<TEvent>{
                  Beep(TIcon::Exclamation),
                  Box("Unable to write configuration file " + blocked + "/numbora/NUMBORA.INI",
                      "Numbora - Save Configuration", TIcon::Exclamation, TButtons::RetryCancel)}));
    EXPECT_TRUE(boxes.Events().empty());
}

// Relative names in the file name files beside it, wherever the program was started; in the
// start directory itself they are kept as written, so the folder can still be moved whole.
TEST(ConfigurationLocation, RelativeNamesAreReadFromTheFolderHoldingTheFile) {
    const test::TTempDir root;
    // The canonical form lets the paths below be compared as plain text, even when the temporary
    // directory is reached through a link.
    const std::string base =
        QFile::encodeName(QDir(test::QtPath(root)).canonicalPath()).toStdString();
    const std::string folder = base + "/config/numbora";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_TRUE(QDir().mkpath(test::QtPath(root, "elsewhere")));
    // One bare name, one with a step up, one absolute name and one in a subfolder. None of the
    // named files exists, so the names have to be resolved as text.
    const std::string text = "ResultFile0=LOTTERY.LOT\r\nEntryFile1=old/../MY.ENT\r\n"
                             "WaveFile0=/sounds/WIN.WAV\r\nWaveFile2=sounds/TADA.WAV\r\n";
    ASSERT_TRUE(ReplaceFile(folder + "/NUMBORA.INI", text));
    const QString previous = QDir::currentPath();

    // This directory holds no NUMBORA.INI, which sends the search on to XDG_CONFIG_HOME.
    ASSERT_TRUE(QDir::setCurrent(test::QtPath(root, "elsewhere")));
    TSettings settings;
    settings.WaveFile[4] = "KEPT.WAV"; // not the file's: left alone
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(base + "/config"));
    const TConfigurationFile located = TConfigurationFile::ForThisProgram();
    // The environment is shared by the whole process, so it is put back as soon as the file is
    // located. A variable that was not set comes back empty, which the location rules treat alike.
    qputenv("XDG_CONFIG_HOME", savedConfigHome);
    ASSERT_EQ(located.GetPath(), folder + "/NUMBORA.INI");
    EXPECT_TRUE(located.Load(settings));
    EXPECT_EQ(settings.ResultFile[0], folder + "/LOTTERY.LOT");
    // The step up is worked out in the name, so "old/../MY.ENT" loses its "old/.." although no
    // such folder exists.
    EXPECT_EQ(settings.EntryFile[1], folder + "/MY.ENT");
    EXPECT_EQ(settings.WaveFile[0], "/sounds/WIN.WAV");
    EXPECT_EQ(settings.WaveFile[2], folder + "/sounds/TADA.WAV");
    EXPECT_EQ(settings.WaveFile[4], "KEPT.WAV");

    // Started in that folder, the file is the start directory's, and names stay as written.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
    TSettings asWritten;
    // No variable needs setting here, because a file in the start directory is found before the
    // environment is considered.
    EXPECT_TRUE(TConfigurationFile::ForThisProgram().Load(asWritten));
    QDir::setCurrent(previous);
    EXPECT_EQ(asWritten.ResultFile[0], "LOTTERY.LOT");
    EXPECT_EQ(asWritten.EntryFile[1], "old/../MY.ENT");
    EXPECT_EQ(asWritten.WaveFile[2], "sounds/TADA.WAV");
}

// Answers the write-failure question, making the directory on the first Retry.
class TRetryingBoxes final : public TMessageBoxes {
public:
    explicit TRetryingBoxes(std::function<TAnswer()> answer) : Answer(std::move(answer)) {}
    // Inside the class the name Beep means this method, so the helper that builds the event needs
    // its namespace.
    void Beep(TIcon kind) override { Events.push_back(test::Beep(kind)); }
    TAnswer Show(TWindowHandle owner, const std::string& text, const std::string& caption,
                 TIcon icon, TButtons buttons) override {
        // The question is recorded before Answer runs, so it is kept in the order asked, whatever
        // the callback does.
        Events.push_back(Box(text, caption, icon, buttons));
        Owners.push_back(owner);
        return Answer();
    }
    std::vector<TEvent> Events;
    std::vector<TWindowHandle> Owners;

private:
    std::function<TAnswer()> Answer;
    // Declared last: members are built in order and destroyed in reverse, so the lists and Answer
    // exist before Installed is built and outlive it.
    test::TScopedSeam<TMessageBoxes*> Installed{SetMessageBoxes, this};
};

TEST(ConfigurationFile, UnwritableFileAsksToRetry) {
    const test::TTempDir directory;
    const QString missingDirectory = test::QtPath(directory, "not-yet");
    // The folder is missing at first. A file made from a plain path does not get its folder
    // created by Save, unlike the user's folder found by Locate, so writing fails until the test
    // makes it.
    const std::string path = QFile::encodeName(missingDirectory + "/NUMBORA.INI").toStdString();
    const TConfigurationFile file(path);
    const TEvent question =
        Box("Unable to write configuration file " + path, "Numbora - Save Configuration",
            TIcon::Exclamation, TButtons::RetryCancel);
    // Only the address matters: it stands in for a window and must reach the message box
    // unchanged.
    int owner = 0;

    {
        // Retry leads to a second attempt, which fails in the same way, and Cancel then ends Save
        // with false. That makes two beeps and two boxes, one pair for each attempt.
        TScriptedMessageBoxes boxes{TAnswer::Retry, TAnswer::Cancel};
        EXPECT_FALSE(file.Save(TSettings(), &owner));
        EXPECT_EQ(boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Exclamation), question,
                                                       Beep(TIcon::Exclamation), question}));
        EXPECT_EQ(boxes.Boxes().front().Owner, &owner);
    }
    {
        // Retry succeeds once the directory exists.
        TRetryingBoxes boxes([&] {
            // The folder appears while the question is still open, so the next attempt succeeds
            // and only one beep and box are recorded.
            QDir().mkpath(missingDirectory);
            return TAnswer::Retry;
        });
        TSettings settings;
        settings.InputMode = 115;
        EXPECT_TRUE(file.Save(settings, &owner));
        EXPECT_EQ(boxes.Events, (std::vector<TEvent>{Beep(TIcon::Exclamation), question}));
        EXPECT_EQ(ReadAll(missingDirectory + "/NUMBORA.INI"), TConfigurationFile::Format(settings));
    }
}

TEST(ConfigurationFile, SomethingOtherThanAFileReadsAsAbsent) {
    TScriptedMessageBoxes boxes;
    const test::TTempDir directory;
    const std::string path = directory.Path("NUMBORA.INI");
    // If this test hangs instead of failing, Load has opened something without first finding out
    // what kind of thing it is.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },         // would block a plain open
        [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }, // would never end
        [&] { ASSERT_EQ(::symlink("/dev/urandom", path.c_str()), 0); },
        [&] { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); },
    };
    for (const auto& make : makers) {
        ::unlink(path.c_str());
        ::rmdir(path.c_str());
        make();
        TSettings settings;
        // A value other than the default shows that a refused Load leaves the caller's settings
        // alone.
        settings.CalculationMode = 117;
        EXPECT_FALSE(TConfigurationFile(path).Load(settings));
        EXPECT_EQ(settings.CalculationMode, 117);
    }
    EXPECT_TRUE(boxes.Events().empty());
}

TEST(ConfigurationFile, AFileTooLargeIsNamedWithItsSizeAndNotRead) {
    TScriptedMessageBoxes boxes{TAnswer::Ok};
    const test::TTempDir directory;
    const std::string path = directory.Path("NUMBORA.INI");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid line at the start of the file: had any of it been read, the settings would no longer
    // equal the defaults.
    file.write("CalculationMode=3\r\n");
    // Closing writes out what QFile still buffers before the file is resized through its path.
    file.close();
    // 30 times 2^30 is 32212254720, the size named in the message below. The LL is needed because
    // 30 << 30 does not fit a 32-bit int.
    ASSERT_EQ(::truncate(path.c_str(), 30LL << 30), 0); // sparse: takes no room on the disk
    TSettings settings;
    int owner = 0;
    EXPECT_FALSE(TConfigurationFile(path).Load(settings, &owner));
    EXPECT_EQ(settings, TSettings());
    EXPECT_EQ(boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation),
                                   Box("Configuration file " + path +
                                           " is too large to be read: it holds 32212254720 bytes.",
                                       "Numbora - Load Configuration", TIcon::Exclamation,
                                       TButtons::Ok)}));
    EXPECT_EQ(boxes.Boxes().front().Owner, &owner);
}

TEST(ConfigurationFile, AFullDiskAsksToRetryAndKeepsTheOldFile) {
    const test::TTempDir directory;
    const QString path = test::QtPath(directory, "NUMBORA.INI");
    const TConfigurationFile file(QFile::encodeName(path).toStdString());
    TSettings before;
    before.CalculationMode = 117;
    before.ResultFile[0] = "/data/LOTTERY.LOT";
    ASSERT_TRUE(file.Save(before, nullptr));
    // The bytes on the disk before the failing save, to be compared with those after it.
    const std::string old = ReadAll(path);

    TSettings after = before;
    after.WaveFile[0] = "/data/WIN.WAV";
    TScriptedMessageBoxes boxes{TAnswer::Retry, TAnswer::Cancel};
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write returns an error instead, which Save can handle as it would a full
    // disk.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit full = previous;
    // The heading line takes 11 bytes, ResultFile0 31 and WaveFile0 25, so 67 are needed before
    // the weightings even begin. Only the soft limit is lowered, so it can be raised again
    // afterwards without special rights.
    full.rlim_cur = 64; // less than the new file
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The result is kept and checked later, because the limit applies to every file this process
    // writes, which can include the test's own output. The limit goes back first, then the signal
    // handler.
    const bool saved = file.Save(after, nullptr);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    const TEvent question =
        Box("Unable to write configuration file " + file.GetPath(), "Numbora - Save Configuration",
            TIcon::Exclamation, TButtons::RetryCancel);
    EXPECT_EQ(boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Exclamation), question,
                                                   Beep(TIcon::Exclamation), question}));
    // The old file must be whole after two failed attempts, so the new text may not be written
    // over it in place.
    EXPECT_EQ(ReadAll(path), old);
    // A partly written temporary file must not be left behind either, under a hidden name or
    // otherwise.
    EXPECT_EQ(QDir(test::QtPath(directory)).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"NUMBORA.INI"});
}

} // namespace
} // namespace numbora
