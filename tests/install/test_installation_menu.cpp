// The whole installation on the user's real desktop menu, in a temporary home: the log, the
// menu's files, what the validator says of them, and what each item starts, for a path with
// the characters that a shell, an Exec line and the string escapes treat specially.

#include "tests/install/install_fixture.h"
#include "tests/support/desktop_entry_reader.h"
#include "tests/support/menu_files.h"

namespace numbora::test {
namespace {

using TInstallationMenu = TInstallFixture;

// The box that a run of RunInstallation must show last; text, icon and buttons are all compared
// through the recorded event.
TEvent Success() {
    return Box("Installation successful.", "", TIcon::Information, TButtons::Ok);
}

// Both runs install into the same directory and must leave exactly the same log and files. The
// lists are compared whole after each run, so a second group, a duplicate entry or a log that went
// on growing would fail the second pass.
TEST_F(TInstallationMenu, ThePathIsCarriedIntoAWorkingMenuGroupOnceEachTime) {
    const std::string data = HomePath(QStringLiteral(".local/share")).toStdString();
    const std::string config = HomePath(QStringLiteral(".config")).toStdString();
    // Both variables have to be set before RunInstallation, since the checks below look for the
    // menu's files under these two directories.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
    // The space, quote, dollar, semicolon and ampersand matter to a shell, and the percent sign
    // starts a field code in an Exec line.
    const QString directory = HomePath(QStringLiteral("It's $HOME 100% ;&"));
    const std::string dir = directory.toStdString();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first installation" : "second installation");
        // The second one asks about the sample results.
        TScriptedMessageBoxes boxes = run == 0 ? TScriptedMessageBoxes({TAnswer::Ok})
                                               : TScriptedMessageBoxes({TAnswer::Yes, TAnswer::Ok});
        MakeDialog(directory)->RunInstallation();
        EXPECT_EQ(boxes.Events().back(), Success());
        std::vector<QString> lines = FileLines(directory);
        // The copied files are logged first, then the group, then its items in the order in which
        // they are added.
        lines.insert(lines.end(),
                     {QStringLiteral("CreateGroup=Numbora"), QStringLiteral("AddItem=Numbora"),
                      QStringLiteral("AddItem=Numbora Help")});
        EXPECT_EQ(ReadAll(directory + QStringLiteral("/install.log")), Log(lines));

        EXPECT_EQ(FilesUnder(data),
                  (std::vector<std::string>{"applications/progman-numbora.numbora-help.desktop",
                                            "applications/progman-numbora.numbora.desktop",
                                            "desktop-directories/progman-numbora.directory"}));
        EXPECT_EQ(FilesUnder(config),
                  std::vector<std::string>{"menus/applications-merged/progman-numbora.menu"});
        // The menu refers to its entries by bare file name, without the applications directory.
        EXPECT_EQ(MenuFilenames(config + "/menus/applications-merged/progman-numbora.menu"),
                  (std::vector<std::string>{"progman-numbora.numbora-help.desktop",
                                            "progman-numbora.numbora.desktop"}));
        for (const std::string file : {"/applications/progman-numbora.numbora-help.desktop",
                                       "/applications/progman-numbora.numbora.desktop",
                                       "/desktop-directories/progman-numbora.directory"}) {
            // The expected text is empty, so a single remark of the validator fails the check and
            // is printed with the file's name.
            EXPECT_EQ(DesktopFileValidation(data + file), "") << file;
        }

        // Runs holds the words of the command line without the leading env: the program, and for
        // the help item also the help file it opens.
        const struct {
            std::string File;
            std::string Name;
            std::vector<std::string> Runs;
        } items[] = {
            {"/applications/progman-numbora.numbora.desktop", "Numbora", {dir + "/numbora"}},
            {"/applications/progman-numbora.numbora-help.desktop",
             "Numbora Help",
             {dir + "/numbora-help", dir + "/NUMBORA.HLP"}}};
        for (const auto& item : items) {
            SCOPED_TRACE(item.Name);
            const auto keys = ReadDesktopEntry(data + item.File);
            ASSERT_TRUE(keys.has_value());
            EXPECT_EQ(UnescapeDesktopString(keys->at("Name")), std::optional(item.Name));
            // The program finds its NUMBORA.INI and LOTTERY.LOT in its directory.
            EXPECT_EQ(UnescapeDesktopString(keys->at("Path")), std::optional(dir));
            EXPECT_EQ(UnescapeDesktopString(keys->at("Icon")), std::optional(dir + "/NUMBORA.PNG"));
            // Exec is itself a string value, so the string escapes are undone first and the
            // quoting of the words after that. In the other order the splitter would see
            // backslashes that belong to the outer layer.
            const auto exec = UnescapeDesktopString(keys->at("Exec"));
            ASSERT_TRUE(exec.has_value());
            auto arguments = SplitDesktopExec(*exec);
            ASSERT_TRUE(arguments.has_value()) << *exec;
            // The path holds "%": the program is started through env.
            ASSERT_EQ(arguments->front(), "env");
            // What remains is compared word by word, so a directory with spaces must come back as
            // part of one word.
            arguments->erase(arguments->begin());
            EXPECT_EQ(*arguments, item.Runs);
        }
    }
}

} // namespace
} // namespace numbora::test
