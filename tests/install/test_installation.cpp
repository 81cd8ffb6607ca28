// The installation in a temporary home, from a disk made of the real build output: the files,
// the log, the questions and the errors, the paths that are carried and those refused, and the
// desktop-menu group at its end.

#include "install/lz/lz_expand.h"
#include "platform/core/name_replacement.h"
#include "records/results.h"
#include "tests/install/install_fixture.h"

#include <QLineEdit>
#include <sys/stat.h>
#include <unistd.h>

namespace numbora::test {
namespace {

using TInstallation = TInstallFixture;

// The eight files and the log in the order Names() returns them, capitals before small letters, so
// whole listings can be compared. FileLines() follows the file table instead; a new file has to be
// added to both, each at its own place.
const QStringList InstalledNames = {"LOTTERY.LOT", "NUMBORA.HLP", "NUMBORA.INI",
                                    "NUMBORA.PNG", "README.TXT",  "TADA.WAV",
                                    "install.log", "numbora",     "numbora-help"};

// The mask keeps the permission bits with set-user, set-group and sticky, and drops the file type.
// A path that cannot be read gives 0, which matches neither of the modes expected below.
unsigned Permissions(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The box that closes a run without file errors. The beep before it is recorded as an event of its
// own, so tests list the two as a pair.
TEvent Success() {
    return Box("Installation successful.", "", TIcon::Information, TButtons::Ok);
}
// Closes a run in which a source was missing or a file could not be written. A failed menu command
// does not lead here: that run still ends with Success().
TEvent WithErrors() {
    return Box("Installation completed with errors.", "", TIcon::Stop, TButtons::Ok);
}

// The temporary file beside an installed file while it is written: the log's, or a copy's.
QString TemporaryOf(const QString& path) {
    // Both naming functions work on encoded file names, hence the conversion there and back. The
    // suffix is tested with its slash, so only a file named exactly install.log takes the log's
    // way of naming; every other path takes that of the copies.
    const std::string name = QFile::encodeName(path).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(path.endsWith(QLatin1String("/install.log"))
                                                           ? WritingPathFor(name)
                                                           : LzTemporaryPathFor(name)));
}

// A copy of the disk with some files changed: a null content leaves the file out.
std::unique_ptr<TTempDir> ChangedDisk(const std::map<QString, std::optional<QByteArray>>& changes) {
    auto dir = std::make_unique<TTempDir>();
    // The loop goes over the names on the real disk, so an entry in the changes for a name that is
    // not there has no effect. The caller must hold the returned directory until the installation
    // has run, since the files live in it.
    for (const QString& name : Names(QtPath(TDisk::Get().Dir))) {
        const auto change = changes.find(name);
        if (change == changes.end()) {
            // Not mentioned in the changes: copied as it is. An entry with bytes is written with
            // those bytes instead, and an entry without a value falls through both branches, so
            // the file is missing from the new disk.
            QFile::copy(TDisk::Get().Path(name), QtPath(*dir, name));
        } else if (change->second) {
            WriteAll(QtPath(*dir, name), *change->second);
        }
    }
    return dir;
}

// Splits a command line into words as a POSIX shell does, for quotes and backslashes.
QStringList ShellWords(const QString& line) {
    QStringList words;
    QString word;
    // Kept apart from the text of the word, because a pair of quotes with nothing between them is
    // a word too, though an empty one.
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\'') {
            // Between single quotes every character stands for itself, a backslash too. A closing
            // quote does not end the word: 'It'\''s' gives It from the first pair, a quote from
            // the backslash and s from the second pair, all joined into the one word It's.
            const qsizetype end = line.indexOf(u'\'', i + 1);
            EXPECT_GE(end, 0) << "unclosed quote in " << line.toStdString();
            word += line.mid(i + 1, end - i - 1);
            i = end;
            inWord = true;
        } else if (c == u'\\' && i + 1 < line.size()) {
            // The character after the backslash is taken as it is, even a blank or a quote, and
            // the index moves past it so that it is not looked at again. A backslash at the very
            // end of the line is kept as an ordinary character.
            word += line[++i];
            inWord = true;
        } else if (c == u' ') {
            // Several blanks in a row end only one word; the later ones find none begun.
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it, so it is added here.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// The command line of an "[AddItem(\"<command line>\",\"<name>\")]" string.
QString AddedCommandLine(const std::string& command) {
    const QString text = QString::fromStdString(command);
    const QString head = QStringLiteral("[AddItem(\"");
    EXPECT_TRUE(text.startsWith(head)) << command;
    // The head is 10 characters long. In [AddItem("/h/numbora","Numbora")] the separator starts at
    // 20, so 20 - 10 = 10 characters are taken: /h/numbora. The first separator is the right one
    // because the installer refuses paths with a double quotation mark.
    return text.mid(head.size(), text.indexOf(QStringLiteral("\",\"")) - head.size());
}

TEST_F(TInstallation, AFirstInstallationPutsEveryFileInPlaceAndLogsIt) {
    // Answers are used in the order the boxes appear: the first for the warning that the menu does
    // not respond, as SetUp has blocked its directories, the second for the closing box.
    TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok});
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    auto dialog = MakeDialog(TInstallDialog::DefaultInstallPath());
    EXPECT_EQ(dialog->GetPathEdit()->text(), directory);
    // Called directly instead of through the button. It returns when the installation is over, so
    // the results can be checked at once.
    dialog->RunInstallation();

    for (const auto& [name, bytes] : Disk().Installed) {
        SCOPED_TRACE(name.toStdString());
        const QString path = directory + u'/' + name;
        // Compared inside EXPECT_TRUE so that a mismatch does not print a whole program into the
        // test output.
        EXPECT_TRUE(ReadAll(path) == bytes);
        const bool program =
            name == QLatin1String("numbora") || name == QLatin1String("numbora-help");
        // The whole mode is compared, so a missing execute bit on a program and a stray one on a
        // data file both fail.
        EXPECT_EQ(Permissions(path), program ? 0755U : 0644U);
    }
    // Nothing else: no temporary file is left beside them.
    EXPECT_EQ(Names(directory), InstalledNames);
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(FileLines(directory)));
    EXPECT_EQ(boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Exclamation), Warning(NotResponding),
                                                   Beep(TIcon::Information), Success()}));
    // 1 is QDialog::Accepted. The dialog has closed itself, and the status window that was up
    // during the run no longer exists.
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetStatus(), nullptr);

    // The sample results are a results file the program reads without a word.
    TScriptedMessageBoxes quiet;
    // The script in force holds no answers, and its list of events must stay empty: a line the
    // reader complained about would show there.
    TResults results(nullptr, QFile::encodeName(directory + QStringLiteral("/LOTTERY.LOT")), false);
    EXPECT_GE(results.GetCount(), 5);
    EXPECT_TRUE(quiet.Events().empty());
}

TEST_F(TInstallation, ASecondInstallationReplacesTheFilesButAsksAboutTheResults) {
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    {
        // Each run gets its own script in its own block, so the answers and events of one cannot
        // mix with those of the next.
        TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
    }
    const QByteArray ownResults = "19/11/1994,1,2,3,4,5,6,7\r\n";
    // Three files now differ from the disk. Only the results must bring a question; the readme and
    // the program are replaced without one.
    WriteAll(directory + QStringLiteral("/LOTTERY.LOT"), ownResults);
    WriteAll(directory + QStringLiteral("/README.TXT"), "an older readme");
    WriteAll(directory + QStringLiteral("/numbora"), "an older program");

    const std::string question =
        "File " + directory.toStdString() + "/LOTTERY.LOT already exists.\n\nReplace?";
    {
        // The question comes while the files are copied, so its answer goes before those for the
        // menu warning and the closing box.
        TScriptedMessageBoxes boxes({TAnswer::No, TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
        EXPECT_EQ(ReadAll(directory + QStringLiteral("/LOTTERY.LOT")), ownResults);
        EXPECT_TRUE(ReadAll(directory + QStringLiteral("/README.TXT")) ==
                    Disk().Installed.at(QStringLiteral("README.TXT")));
        EXPECT_TRUE(ReadAll(directory + QStringLiteral("/numbora")) ==
                    Disk().Installed.at(QStringLiteral("numbora")));
        std::vector<QString> lines = FileLines(directory);
        lines.erase(lines.begin() + 4); // LOTTERY.LOT: not attempted, no line
        // The log is written anew by each run: the LOTTERY.LOT line of the first installation is
        // gone, not kept from before.
        EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
        // Answering No is a choice and not an error, so the run still ends with the success box.
        EXPECT_EQ(boxes.Events(),
                  (std::vector<TEvent>{Beep(TIcon::Exclamation),
                                       Box(question, "", TIcon::Exclamation, TButtons::YesNo),
                                       Beep(TIcon::Exclamation), Warning(NotResponding),
                                       Beep(TIcon::Information), Success()}));
    }
    {
        TScriptedMessageBoxes boxes({TAnswer::Yes, TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
        EXPECT_TRUE(ReadAll(directory + QStringLiteral("/LOTTERY.LOT")) ==
                    Disk().Installed.at(QStringLiteral("LOTTERY.LOT")));
        EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(FileLines(directory)));
        EXPECT_EQ(boxes.Boxes().back().Text, "Installation successful.");
    }
    // Three runs over the same directory leave the same nine names as one.
    EXPECT_EQ(Names(directory), InstalledNames);
}

// At a destination that asks first, a dangling link counts as a file that is there: the user
// is asked, No leaves the link, Yes puts the file in its place, never at the link's target.
TEST_F(TInstallation, ADanglingLinkAtAnAskingDestinationIsAskedAbout) {
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    const QString results = directory + QStringLiteral("/LOTTERY.LOT");
    const QString nowhere = HomePath(QStringLiteral("gone.lot"));
    ASSERT_TRUE(QDir().mkpath(directory));
    // The target is never created, so a check that follows the link would report no file here. The
    // question appears only if the installer looks at the link itself.
    ASSERT_TRUE(QFile::link(nowhere, results));
    const std::string question = "File " + results.toStdString() + " already exists.\n\nReplace?";
    {
        TScriptedMessageBoxes boxes({TAnswer::No, TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
        // Stops the test before the first box is read from an empty list.
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes()[0].Text, question);
        // After No the link must still be there with its old target, which also leaves the second
        // run below the same starting point.
        EXPECT_EQ(QFileInfo(results).symLinkTarget(), nowhere);
    }
    {
        TScriptedMessageBoxes boxes({TAnswer::Yes, TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes()[0].Text, question);
        EXPECT_FALSE(QFileInfo(results).isSymLink());
        EXPECT_TRUE(ReadAll(results) == Disk().Installed.at(QStringLiteral("LOTTERY.LOT")));
        // Writing through the link would have created the file at its target.
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
}

// A link at any name the installer writes (every installed file, the log, and the temporary
// file of each) to a file outside the directory: the links are replaced by the files, the
// file outside stays as it was, and nothing else is left.
TEST_F(TInstallation, ALinkAtAnyNameItWritesIsReplacedNeverWrittenThrough) {
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    const QString outside = HomePath(QStringLiteral("outside"));
    WriteAll(outside, "not the installer's");
    ASSERT_TRUE(QDir().mkpath(directory));
    for (const QString& name : InstalledNames) {
        const QString path = directory + u'/' + name;
        const QString temporary = TemporaryOf(path);
        // Nine names with two links each make 18. QFile::link does not replace an existing name,
        // so the assertions also fail if two of the temporary names are the same.
        ASSERT_TRUE(QFile::link(outside, path));
        ASSERT_TRUE(QFile::link(outside, temporary));
    }
    // LOTTERY.LOT asks first: a link to a file counts as a file.
    TScriptedMessageBoxes boxes({TAnswer::Yes, TAnswer::Ok, TAnswer::Ok});
    MakeDialog(directory)->RunInstallation();

    // The main check: opening any of the 18 links for writing would have changed this file.
    EXPECT_EQ(ReadAll(outside), QByteArray("not the installer's"));
    for (const QString& name : InstalledNames) {
        EXPECT_FALSE(QFileInfo(directory + u'/' + name).isSymLink()) << name.toStdString();
    }
    for (const auto& [name, bytes] : Disk().Installed) {
        EXPECT_TRUE(ReadAll(directory + u'/' + name) == bytes) << name.toStdString();
    }
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(FileLines(directory)));
    // The exact listing also shows that the links at the temporary names are gone.
    EXPECT_EQ(Names(directory), InstalledNames);
    EXPECT_EQ(boxes.Boxes().back().Text, "Installation successful.");
}

// What an installation killed during a copy leaves, its 64 KB temporary file beside the file
// it was copying, goes with the next installation, also where that file is not replaced now.
TEST_F(TInstallation, TheNextInstallationRemovesWhatAKilledOneLeft) {
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    {
        TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
    }
    // One file that is replaced without a question and one that asks, so the clean-up is tested
    // both with and without a new copy. The first 65536 bytes of the program serve as the content
    // for both.
    for (const char* name : {"numbora", "LOTTERY.LOT"}) {
        WriteAll(TemporaryOf(directory + u'/' + QLatin1String(name)),
                 Disk().Installed.at(QStringLiteral("numbora")).left(65536));
    }
    WriteAll(TemporaryOf(directory + QStringLiteral("/install.log")), "[Numbora Installation]\r\n");
    // Proves that the three left-over files are there and that Names() sees them: 9 + 3 = 12.
    // Otherwise the comparison after the run could pass with nothing having been removed.
    ASSERT_EQ(Names(directory).size(), InstalledNames.size() + 3);

    // No means LOTTERY.LOT is not copied this time, yet the temporary file beside it has to go.
    TScriptedMessageBoxes boxes({TAnswer::No, TAnswer::Ok, TAnswer::Ok});
    MakeDialog(directory)->RunInstallation();
    EXPECT_EQ(Names(directory), InstalledNames);
    EXPECT_TRUE(ReadAll(directory + QStringLiteral("/numbora")) ==
                Disk().Installed.at(QStringLiteral("numbora")));
}

TEST_F(TInstallation, AMissingSourceIsSkippedAndTheRestInstalled) {
    const auto disk = ChangedDisk({{QStringLiteral("NUMBORA.EX_"), std::nullopt}});
    TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok, TAnswer::Ok});
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    auto dialog = MakeDialog(directory);
    // Replaces the complete disk that MakeDialog has set, so it has to come before the run. With
    // this one directory there is no second place in which the file could be found.
    dialog->SetSourceDirectories({QtPath(*disk)});
    dialog->RunInstallation();

    std::vector<QString> lines = FileLines(directory);
    // The first row is the program. A source that is not found gets no line at all, unlike a copy
    // that was tried and failed, which is logged with a mark.
    lines.erase(lines.begin());
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
    EXPECT_FALSE(QFileInfo::exists(directory + QStringLiteral("/numbora")));
    EXPECT_TRUE(ReadAll(directory + QStringLiteral("/TADA.WAV")) ==
                Disk().Installed.at(QStringLiteral("TADA.WAV")));
    // The error comes at the moment the file is missed, ahead of the menu warning, and it turns
    // the closing box into the one for errors.
    EXPECT_EQ(boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Stop),
                                   Error("Unable to find installation file NUMBORA.EX_"),
                                   Beep(TIcon::Exclamation), Warning(NotResponding),
                                   Beep(TIcon::Stop), WithErrors()}));
}

TEST_F(TInstallation, SourcesAreLookedForBesideTheInstallerFirstThenInTheCurrentDirectory) {
    // Only the README differs between the two places: the first place wins.
    const auto first = ChangedDisk({{QStringLiteral("README.TXT"), QByteArray("first place\r\n")}});
    TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok});
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    auto dialog = MakeDialog(directory);
    // Both directories hold a complete disk, so the order in this list alone decides which README
    // is installed.
    dialog->SetSourceDirectories({QtPath(*first), QtPath(Disk().Dir)});
    dialog->RunInstallation();
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/README.TXT")), QByteArray("first place\r\n"));

    // By default: the installer program's directory, then the current directory.
    const TInstallDialog plain(Frame.get());
    // Built without MakeDialog, which would have put the test's disk in place of the default
    // directories.
    EXPECT_EQ(plain.GetSourceDirectories(),
              (QStringList{QCoreApplication::applicationDirPath(), QDir::currentPath()}));
}

TEST_F(TInstallation, ADirectoryThatCannotBeMadeKeepsTheDialogOpenAndWritesNothing) {
    TScriptedMessageBoxes boxes({TAnswer::Ok});
    // Neither of the two parents exists. The installer must report this and not create them on the
    // way.
    const QString path = HomePath(QStringLiteral("no/such/NUMBORA"));
    auto dialog = MakeDialog(path);
    dialog->RunInstallation();

    // One warning and nothing after it: the run stops before the files, the menu and the closing
    // box, so a single answer is enough.
    EXPECT_EQ(boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation),
                                   Warning("Failed to create directory " + path.toStdString())}));
    // The dialog stays up with the typed path unchanged, so the user can correct it and try again.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetPathEdit()->text(), path);
    EXPECT_EQ(Names(QtPath(Home)), QStringList{QStringLiteral("blocked")});
    EXPECT_EQ(dialog->GetStatus(), nullptr);
}

TEST_F(TInstallation, AFileThatCannotBeWrittenIsMarkedFailedInTheLog) {
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    // A directory with something in it takes the place of the readme, so a file can neither be
    // written under that name nor be renamed over it.
    ASSERT_TRUE(QDir().mkpath(directory + QStringLiteral("/README.TXT/inside")));
    TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok, TAnswer::Ok});
    MakeDialog(directory)->RunInstallation();

    std::vector<QString> lines = FileLines(directory);
    // Row 5 counted from 0 is README.TXT. The line stays in the log and the mark is added after
    // two blanks.
    lines[5] += QStringLiteral("  *** FAILED ***");
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
    const std::string destination = directory.toStdString() + "/README.TXT";
    EXPECT_EQ(boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Stop), Error("Unable to install " + destination),
                                   Beep(TIcon::Exclamation), Warning(NotResponding),
                                   Beep(TIcon::Stop), WithErrors()}));
    // The obstacle itself is left as it was found.
    EXPECT_TRUE(QFileInfo(directory + QStringLiteral("/README.TXT")).isDir());
}

TEST_F(TInstallation, ATruncatedCompressedFileLeavesNoFileOfItsName) {
    QByteArray truncated = ReadAll(Disk().Path(QStringLiteral("TADA.WA_")));
    // A third is cut from the end, so 900 bytes would become 600. The header at the start stays
    // whole, and the expansion fails only once it has begun to produce data.
    truncated.chop(truncated.size() / 3);
    const auto disk = ChangedDisk({{QStringLiteral("TADA.WA_"), truncated}});
    TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok, TAnswer::Ok});
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    auto dialog = MakeDialog(directory);
    dialog->SetSourceDirectories({QtPath(*disk)});
    dialog->RunInstallation();

    QStringList expected = InstalledNames;
    // Neither a half-written TADA.WAV nor its temporary file may remain, while all the other files
    // are installed.
    expected.removeOne(QStringLiteral("TADA.WAV"));
    EXPECT_EQ(Names(directory), expected);
    std::vector<QString> lines = FileLines(directory);
    lines[6] += QStringLiteral("  *** FAILED ***");
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
    EXPECT_EQ(boxes.Boxes()[0].Text, "Unable to install " + directory.toStdString() + "/TADA.WAV");
    EXPECT_EQ(boxes.Boxes().back().Text, "Installation completed with errors.");
}

TEST_F(TInstallation, TypedPathsAreMadeFullAndKeepTheirLetterCase) {
    const QString previous = QDir::currentPath();
    // Relative paths are taken from the current directory, so it is moved into the temporary home
    // for the length of the test.
    QDir::setCurrent(QtPath(Home));
    struct TCase {
        const char* Typed;
        QString Directory;
    };
    const TCase cases[] = {
        {"~/NumBora", HomePath(QStringLiteral("NumBora"))},
        {"lotto", HomePath(QStringLiteral("lotto"))},
        {"./a/../Lotto/.", HomePath(QStringLiteral("Lotto"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Two answers are enough because each case installs into a new directory. If the letter
        // case were lost, lotto and Lotto would be one directory, and the third run would ask
        // about the results already there.
        TScriptedMessageBoxes boxes({TAnswer::Ok, TAnswer::Ok});
        auto dialog = MakeDialog(QString::fromLatin1(c.Typed));
        dialog->RunInstallation();
        // The third case loses its dots: a/.. cancels out, although no directory a exists, and
        // leaves Lotto under the home.
        EXPECT_EQ(dialog->GetInstallPath(), c.Directory);
        EXPECT_EQ(ReadAll(c.Directory + QStringLiteral("/install.log")),
                  Log(FileLines(c.Directory)));
    }
    QDir::setCurrent(previous);
}

TEST_F(TInstallation, APathThatTheMenuCannotCarryIsRefusedBeforeAnythingIsWritten) {
    TMenuRecord menu;
    // This menu would answer and accept everything, so a refusal can only come from the path
    // itself.
    UseMenu(menu);
    // Each name holds at least one of the characters listed in the message. The one with \n would
    // otherwise begin a File= line of its own in the log, where every entry is one line.
    for (const char* name : {"Lotto \"2\"", "Lotto (2)", "Lotto [2]", "Lotto=2",
                             "Lotto\nFile=/etc/passwd", "Lotto\r2"}) {
        SCOPED_TRACE(name);
        TScriptedMessageBoxes boxes({TAnswer::Ok});
        const QString path = HomePath(QString::fromLatin1(name));
        auto dialog = MakeDialog(path);
        dialog->RunInstallation();
        // Exactly one box: neither a question, a menu warning nor a closing box follows the
        // refusal.
        ASSERT_EQ(boxes.Boxes().size(), 1U);
        EXPECT_EQ(boxes.Boxes()[0].Text,
                  "Cannot install to " + path.toStdString() +
                      "\n\nThe desktop menu cannot start Numbora from a directory whose path "
                      "holds a double quotation mark (\"), a closing parenthesis ()), a closing "
                      "bracket (]), an equals sign (=) or a line break.");
        EXPECT_EQ(boxes.Boxes()[0].Icon, TIcon::Exclamation);
        EXPECT_TRUE(dialog->isVisible());
        // Checked after each name, so a directory made for one of them cannot go unnoticed until
        // the end.
        EXPECT_EQ(Names(QtPath(Home)), QStringList{QStringLiteral("blocked")});
    }
    // No connection over all the refused names: the path is checked before the menu is contacted.
    EXPECT_EQ(menu.Connects, 0);
}

TEST_F(TInstallation, TheMenuGroupCarriesAPathWithTheCharactersAShellTreatsSpecially) {
    TMenuRecord menu;
    std::vector<std::string> statusLines;
    std::unique_ptr<TInstallDialog> dialog;
    menu.Accept = [&](const std::string& command) {
        // The status exists only while the installation runs, so its two lines are noted as each
        // command arrives. The lambda reads the dialog variable at that time, which is why it can
        // be set up before the dialog is made.
        statusLines.push_back(dialog->GetStatus()->Action().toStdString() + " " +
                              dialog->GetStatus()->Object().toStdString());
        // Refusing DeleteItem imitates a menu that holds no such items yet. The log expected below
        // has no failure mark, so this refusal must not count as an error.
        return command.find("DeleteItem") == std::string::npos; // no older items
    };
    UseMenu(menu);
    // Blanks, a quote, "$", "%", ";", "&", and macros that must not be expanded again.
    const QString directory = HomePath(QStringLiteral("It's $HOME 100% ;&%W%%P%"));
    TScriptedMessageBoxes boxes({TAnswer::Ok});
    dialog = MakeDialog(directory);
    dialog->RunInstallation();

    EXPECT_TRUE(ReadAll(directory + QStringLiteral("/numbora")) ==
                Disk().Installed.at(QStringLiteral("numbora")));
    std::vector<QString> lines = FileLines(directory);
    // The menu lines follow those of the files, one for the group and one for each item added; the
    // deletions are not logged.
    lines.insert(lines.end(),
                 {QStringLiteral("CreateGroup=Numbora"), QStringLiteral("AddItem=Numbora"),
                  QStringLiteral("AddItem=Numbora Help")});
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
    EXPECT_EQ(boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Information), Success()}));

    // Inside single quotes a quote cannot be escaped, so each one becomes four characters: close,
    // backslash, quote, open again. It's turns into It'\''s, and the commands below put the outer
    // quotes around the whole path.
    const std::string quoted =
        QString(directory).replace(u'\'', QStringLiteral("'\\''")).toStdString();
    // One command for the group, then a DeleteItem and an AddItem for each of the two items: 1 + 2
    // * 2 = 5. The deletion goes before the addition, or it would remove the item just added.
    ASSERT_EQ(menu.Commands.size(), 5U);
    EXPECT_EQ(menu.Commands[0], "[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]");
    EXPECT_EQ(menu.Commands[1], "[DeleteItem(\"Numbora\")]");
    EXPECT_EQ(menu.Commands[2], "[AddItem(\"'" + quoted + "/numbora'\",\"Numbora\")]");
    EXPECT_EQ(menu.Commands[3], "[DeleteItem(\"Numbora Help\")]");
    // The program and its help file are quoted one by one with a blank between them; a single pair
    // around both would make them one word.
    EXPECT_EQ(menu.Commands[4], "[AddItem(\"'" + quoted + "/numbora-help' '" + quoted +
                                    "/NUMBORA.HLP'\",\"Numbora Help\")]");
    // Read back as a shell reads it, each item runs exactly the installed files.
    EXPECT_EQ(ShellWords(AddedCommandLine(menu.Commands[2])),
              QStringList{directory + QStringLiteral("/numbora")});
    EXPECT_EQ(ShellWords(AddedCommandLine(menu.Commands[4])),
              (QStringList{directory + QStringLiteral("/numbora-help"),
                           directory + QStringLiteral("/NUMBORA.HLP")}));
    // One entry for each of the five commands. A DeleteItem runs under the status text of the item
    // about to be added, so each item appears twice.
    EXPECT_EQ(statusLines, (std::vector<std::string>{"Creating group... Numbora",
                                                     "Adding application... Numbora",
                                                     "Adding application... Numbora",
                                                     "Adding application... Numbora Help",
                                                     "Adding application... Numbora Help"}));
    // All the commands go over a single connection, which is also closed once.
    EXPECT_EQ(menu.Connects, 1);
    EXPECT_EQ(menu.Disconnects, 1);
}

TEST_F(TInstallation, AFailedMenuCommandIsMarkedInTheLogAndChangesNothingElse) {
    TMenuRecord menu;
    // Turns down the group and everything about the help item, and carries out only the commands
    // for the program's own item.
    menu.Accept = [](const std::string& command) {
        return command.find("Numbora Help") == std::string::npos &&
               command.find("CreateGroup") == std::string::npos;
    };
    UseMenu(menu);
    TScriptedMessageBoxes boxes({TAnswer::Ok});
    const QString directory = HomePath(QStringLiteral("NUMBORA"));
    MakeDialog(directory)->RunInstallation();

    std::vector<QString> lines = FileLines(directory);
    lines.insert(lines.end(), {QStringLiteral("CreateGroup=Numbora  *** FAILED ***"),
                               QStringLiteral("AddItem=Numbora"),
                               QStringLiteral("AddItem=Numbora Help  *** FAILED ***")});
    EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
    // The files are all in place, so the failed menu entries show in the log alone and the user
    // still sees the success box.
    EXPECT_EQ(boxes.Events(), (std::vector<TEvent>{Beep(TIcon::Information), Success()}));
    // A path without anything a shell reads specially goes in bare.
    ASSERT_EQ(menu.Commands.size(), 5U);
    // Index 2 is the first AddItem. All five commands are sent, so the refused group at index 0
    // has not stopped the ones after it.
    EXPECT_EQ(menu.Commands[2],
              "[AddItem(\"" + directory.toStdString() + "/numbora\",\"Numbora\")]");
}

TEST_F(TInstallation, TheDesktopMenuOfTheUserReceivesTheGroupAndBothItems) {
    // Undoes the block from SetUp: these directories can be made inside the temporary home. As
    // UseMenu is not called, the real desktop menu code runs against them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(HomePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(HomePath(QStringLiteral(".config"))));
    // A plain path, the same again (which asks about the results), and one with the characters
    // a shell reads specially.
    const std::pair<QString, bool> runs[] = {
        {HomePath(QStringLiteral("NUMBORA")), false},
        {HomePath(QStringLiteral("NUMBORA")), true},
        {HomePath(QStringLiteral("It's $HOME 100% ;&")), false}};
    for (const auto& [directory, asks] : runs) {
        SCOPED_TRACE(directory.toStdString());
        TScriptedMessageBoxes boxes;
        if (asks) {
            // The question about the results comes before the closing box, so its answer has to be
            // added first. The third run uses a new directory and is not asked.
            boxes.Answer(TAnswer::Yes);
        }
        boxes.Answer(TAnswer::Ok);
        MakeDialog(directory)->RunInstallation();
        std::vector<QString> lines = FileLines(directory);
        lines.insert(lines.end(),
                     {QStringLiteral("CreateGroup=Numbora"), QStringLiteral("AddItem=Numbora"),
                      QStringLiteral("AddItem=Numbora Help")});
        // The second run meets a group and items that are already there, and still must log no
        // failure.
        EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));
        EXPECT_EQ(boxes.Events().back(), Success());
        // An answer left over would mean that an expected box never appeared, such as the question
        // in the second run.
        EXPECT_EQ(boxes.UnusedAnswers(), 0U);
    }
}

} // namespace
} // namespace numbora::test
