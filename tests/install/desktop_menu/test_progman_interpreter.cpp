// The desktop-menu interpreter: the command strings, the files of a group and its items in a
// temporary home, the validator's word on each, and the items run back from their Exec lines.

#include "install/desktop_menu/core/desktop_entry_text.h"
#include "install/desktop_menu/core/progman_commands.h"
#include "install/desktop_menu/progman_interpreter.h"
#include "tests/support/desktop_entry_reader.h"
#include "tests/support/menu_files.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace numbora {
namespace {

using test::FilesUnder;

// These paths are relative to Home, so they compare directly with what FilesUnder(Home) returns.
// The leading "data" and "config" are the directories that SetUp puts into XDG_DATA_HOME and
// XDG_CONFIG_HOME. A group's files are named by its id, "progman-numbora"; an item adds a dot and
// its own safe name to that id.
const std::string Directory = "data/desktop-directories/progman-numbora.directory";
const std::string Menu = "config/menus/applications-merged/progman-numbora.menu";
const std::string ProgramItem = "data/applications/progman-numbora.numbora.desktop";
const std::string HelpItem = "data/applications/progman-numbora.numbora-help.desktop";

// The search resumes behind the inserted value, so a value that itself contains the macro is not
// expanded again: "@/a" with "@" replaced by "/x@y" gives "/x@y/a" and stops. The macro must not
// be empty, since an empty one matches at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& macro, const std::string& value) {
    for (std::size_t at = text.find(macro); at != std::string::npos;
         at = text.find(macro, at + value.size())) {
        text.replace(at, macro.size(), value);
    }
    return text;
}

// Binary mode keeps the bytes as they are on disk, which the exact comparisons rely on. A file
// that cannot be opened reads as an empty string, so a comparison with expected text fails rather
// than throws.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a private menu to write to. Installations, the record of started programs and
// link targets lie directly under Root, while Home takes the menu files. That separation lets a
// test compare the whole content of Home with an exact list.
class ProgmanInterpreterTest : public ::testing::Test {
protected:
    // Points the two XDG variables into Home before a test body creates its interpreter, so the
    // menu of the user running the tests is not touched. It can be called again in the middle of a
    // test to restore the variables: existing directories are accepted and the installation's
    // files are simply rewritten. Home is named here but not created.
    void SetUp() override {
        Root = Temp.Dir().string();
        Home = Root + "/home";
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Home + "/data"));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Home + "/config"));
        Installed = MakeInstallation("NUMBORA");
    }
    // The environment belongs to the whole process, so the variables would otherwise still point
    // into this test's directory when the next test runs.
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A directory with the two programs (scripts that note how they were started), the help
    // bundle and the icon, as the installer leaves it.
    std::string MakeInstallation(const std::string& name) {
        const std::string dir = Root + "/" + name;
        std::filesystem::create_directories(dir);
        for (const char* program : {"numbora", "numbora-help"}) {
            const std::string path = dir + "/" + program;
            // The script writes its own path, each argument and the working directory on separate
            // lines. The help item therefore leaves three lines: dir/numbora-help, dir/NUMBORA.HLP
            // and dir. Root stands between single quotes in the script, so it must not contain one
            // itself; the installation's name is not part of the script and may. The temporary
            // stream closes the file at the end of the statement, before anything tries to run it.
            std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" \"$(pwd)\" > '" << Root
                                << "/ran.txt'\n";
            // A file made by ofstream has no execute permission. Setting it here is what
            // distinguishes the two programs from NUMBORA.HLP, which AddItem is expected to refuse
            // as a program.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::group_exec);
        }
        std::ofstream(dir + "/NUMBORA.HLP") << "help";
        std::ofstream(dir + "/NUMBORA.PNG") << "icon";
        return dir;
    }

    // The installer's commands for a group and its two items, with the command lines as shell
    // words (as the installer sends them) or plain.
    static std::vector<std::string> InstallationCommands(const std::string& dir,
                                                         bool shellWords = true) {
        // Nothing can be escaped inside single quotes in the shell, so a quote in the path ends
        // the quoted part, adds an escaped quote and opens a new part. The replacement is four
        // characters long and contains quotes itself, hence the step of 4: in /x'y the quote at
        // index 2 is replaced and the search goes on at index 6, the y.
        std::string quoted = dir;
        for (std::size_t at = quoted.find('\''); at != std::string::npos;
             at = quoted.find('\'', at + 4)) {
            quoted.replace(at, 1, "'\\''");
        }
        // The plain form marks no word boundaries. When dir contains blanks, the interpreter has
        // to find out by itself where the program's path ends and its argument begins; the "plain
        // 100% $HOME; & co" installation depends on that.
        const std::string program = shellWords ? "'" + quoted + "/numbora'" : dir + "/numbora";
        const std::string help = shellWords
                                     ? "'" + quoted + "/numbora-help' '" + quoted + "/NUMBORA.HLP'"
                                     : dir + "/numbora-help " + dir + "/NUMBORA.HLP";
        // Each AddItem is preceded by a DeleteItem of the same name, which fails on a first
        // installation because there is no such item yet. Tests that loop over these commands
        // therefore ignore the result of Execute and check the files instead.
        return {"[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]", "[DeleteItem(\"Numbora\")]",
                "[AddItem(\"" + program + "\",\"Numbora\")]", "[DeleteItem(\"Numbora Help\")]",
                "[AddItem(\"" + help + "\",\"Numbora Help\")]"};
    }

    // Every desktop file accepted by the validator, every menu file well-formed and naming
    // exactly the items of its group that are there.
    void ExpectValidMenu() {
        // A file with any other ending counts as a failure, so a leftover temporary file ending in
        // ".writing" is reported too.
        for (const std::string& file : FilesUnder(Home)) {
            const std::string path = Home + "/" + file;
            if (file.ends_with(".desktop") || file.ends_with(".directory")) {
                EXPECT_EQ(test::DesktopFileValidation(path), "") << file;
            } else if (file.ends_with(".menu")) {
                // The stem of "progman-a.menu" is the group's id, "progman-a". The dot added in
                // the prefix test below keeps that group from claiming the items of a group whose
                // id merely starts the same way, such as "progman-ab.x.desktop".
                const std::string id = std::filesystem::path(file).stem().string();
                std::vector<std::string> items;
                for (const std::string& other : FilesUnder(Home + "/data/applications")) {
                    if (other.starts_with(id + ".")) {
                        items.push_back(other);
                    }
                }
                // This compares the order as well as the names: the menu has to list its items in
                // the order in which FilesUnder returns them.
                EXPECT_EQ(test::MenuFilenames(path), items) << file;
            } else {
                ADD_FAILURE() << "unexpected file " << file;
            }
        }
    }

    // How the program was started: its path, its arguments, its working directory.
    std::vector<std::string> Ran() {
        // While the program has not written its record yet, the file cannot be opened and the
        // result is empty. That makes the function usable as a polling condition after a launch.
        std::vector<std::string> lines;
        std::ifstream in(Root + "/ran.txt");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Holds the directory in which everything else of the fixture lives, so it has to last as long
    // as the paths below are in use.
    test::TTempDir Temp;
    std::string Root;
    std::string Home;
    // The default installation directory, with a name that needs no quoting or escaping. Tests of
    // difficult paths build their own with MakeInstallation.
    std::string Installed;
};

TEST(ProgmanCommands, ParsesNamesAndArguments) {
    using TCommands = std::vector<TProgmanCommand>;
    // Two distinctions matter here. "[Reload()]" has no arguments, just like "[Reload]", but the
    // lone comma in "[ShowGroup(,)]" separates two empty ones. Blanks between the parts of a
    // command are skipped, while those inside quotes belong to the argument.
    const struct {
        std::string Text;
        TCommands Expected;
    } cases[] = {
        {"[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]",
         {{"CreateGroup", {"Numbora"}}, {"ShowGroup", {"Numbora", "1"}}}},
        // Quoted arguments are kept as they stand, blanks, brackets and commas included;
        // unquoted ones lose the blanks around them.
        {" [ AddItem ( \" /a b/c,d]( \" , Numbora Help ) ] ",
         {{"AddItem", {" /a b/c,d]( ", "Numbora Help"}}}},
        {"[Reload][Reload()]", {{"Reload", {}}, {"Reload", {}}}},
        {"[ShowGroup(,)]", {{"ShowGroup", {"", ""}}}},
        {"[CreateGroup(\"Zürich\")]", {{"CreateGroup", {"Zürich"}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProgmanCommands(c.Text), std::optional<TCommands>(c.Expected)) << c.Text;
    }
    // An empty or blank string is an error, not an empty list of commands. The rest are broken
    // brackets and quotes, text between or after commands, and characters that may not appear.
    // Among the byte cases, \xff is never valid UTF-8 and \xc3 alone is a cut-off sequence,
    // whereas \xc2\x85 is well formed but encodes the control character U+0085.
    for (const std::string bad :
         {"", "  ", "CreateGroup(\"A\")", "[CreateGroup(\"A\")", "[CreateGroup(\"A)]",
          "[CreateGroup(\"A\"B)]", "[CreateGroup(A\"B)]", "[CreateGroup(A(B)]",
          "[CreateGroup(\"A\"))]", "[CreateGroup(\"A\")]x", "[(\"A\")]", "[Create Group(A)]",
          "[CreateGroup(\"A\nB\")]", "[CreateGroup(\"A\")]\r\n", "[CreateGroup(\"A\tB\")]",
          "[CreateGroup(\"\xff\")]", "[CreateGroup(\"\xc3\")]", "[CreateGroup(\"\xc2\x85\")]",
          // A bracket in an unquoted argument; DEL is no printable text, quoted or not.
          "[CreateGroup(A[B)]", "[CreateGroup([)]", "[CreateGroup(A]B)]",
          "[CreateGroup(\"A\x7f\")]", "[CreateGroup(A\x7f)]", "[CreateGroup(A)]\x7f"}) {
        EXPECT_EQ(ParseProgmanCommands(bad), std::nullopt) << bad;
    }
}

TEST(ProgmanCommands, ShellWords) {
    using TWords = std::vector<std::string>;
    // Adjacent pieces join into one word: '/it' then \' then 's $x; & %y' then /z become "/it's
    // $x; & %y/z", with nothing expanded. A backslash is literal inside single quotes, and '' is
    // an empty word of its own. An empty line succeeds with no words, which differs from nullopt,
    // the answer to an open quote or a backslash at the end.
    const struct {
        std::string Line;
        std::optional<TWords> Expected;
    } cases[] = {
        {"'/a b/numbora-help' '/a b/NUMBORA.HLP'", TWords{"/a b/numbora-help", "/a b/NUMBORA.HLP"}},
        {"'/it'\\''s $x; & %y'/z", TWords{"/it's $x; & %y/z"}},
        {"  /plain  words\\ joined ''", TWords{"/plain", "words joined", ""}},
        {"'\\'", TWords{"\\"}},
        {"", TWords{}},
        {"'/open", std::nullopt},
        {"/end\\", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitShellWords(c.Line), c.Expected) << c.Line;
    }
}

TEST(ProgmanCommands, ExecLinesAndFileNames) {
    EXPECT_EQ(DesktopExec({"/a b/numbora"}), "\"/a b/numbora\"");
    // Two layers of escaping lie on top of each other. Exec quoting puts a backslash before $, `,
    // " and \, and the string escaping then doubles every backslash. So $ becomes \$ and then \\$,
    // and a single backslash ends up as four. A percent sign is doubled because a single one would
    // start a field code.
    EXPECT_EQ(DesktopExec({"/x'$`\"\\%y", "50%"}), "\"/x'\\\\$\\\\`\\\\\"\\\\\\\\%%y\" \"50%%\"");
    // A reader skips blanks after the equals sign, so a leading blank survives only as \s.
    EXPECT_EQ(DesktopString(" a\\b"), "\\sa\\\\b");
    EXPECT_EQ(SafeFileName("Numbora Help"), "numbora-help");
    // Letters become lower case and a blank becomes "-". The other characters here turn into "_"
    // and their hexadecimal code: "." is _2e, "/" is _2f and "-" is _2d. No separator or ".." can
    // get through to the path.
    EXPECT_EQ(SafeFileName("../a-b.c/"), "_2e_2e_2fa_2db_2ec_2f");
    // "a b" gives "a-b", but "a-b" gives "a_2db". If both gave the same name, two different items
    // would share one file and the later would overwrite the earlier.
    EXPECT_NE(SafeFileName("a b"), SafeFileName("a-b"));
}

// Each case runs its commands in order on a fresh menu ("@" stands for the installation
// directory) and leaves exactly these files.
TEST_F(ProgmanInterpreterTest, CommandsAsATable) {
    // The plain form of the installer's sequence. Entries 1 and 3 are the DeleteItem commands,
    // expected to fail in a first installation and to succeed in a second.
    const std::vector<std::string> installation = {
        "[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]", "[DeleteItem(\"Numbora\")]",
        "[AddItem(\"@/numbora\",\"Numbora\")]", "[DeleteItem(\"Numbora Help\")]",
        "[AddItem(\"@/numbora-help @/NUMBORA.HLP\",\"Numbora Help\")]"};
    // A string that parses but fails midway keeps what it did before the failure: CreateGroup
    // followed by the unknown DeleteGroup returns false and still leaves the group's files. A
    // string that does not parse changes nothing. In the last case X is added to B, the group
    // created last. After ShowGroup of A, Y goes to A and deleting X fails there; X disappears
    // once B is shown again, so A's Y is the one item left.
    const struct {
        const char* Title;
        // Each command string with the result expected from Execute.
        std::vector<std::pair<std::string, bool>> Steps;
        std::vector<std::string> Files;
    } cases[] = {
        {"a group, created and shown",
         {{"[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]", true}},
         {Menu, Directory}},
        {"unquoted arguments, blanks and any letter case",
         {{"  [ creategroup ( Numbora ) ] [SHOWGROUP(Numbora, 1)]  ", true}},
         {Menu, Directory}},
        {"the installation",
         {{installation[0], true},
          {installation[1], false},
          {installation[2], true},
          {installation[3], false},
          {installation[4], true}},
         {Menu, Directory, ProgramItem, HelpItem}},
        {"a second installation: one group, one item each",
         {{installation[0], true},
          {installation[1], false},
          {installation[2], true},
          {installation[3], false},
          {installation[4], true},
          {installation[0], true},
          {installation[1], true},
          {installation[2], true},
          {installation[3], true},
          {installation[4], true}},
         {Menu, Directory, ProgramItem, HelpItem}},
        {"command lines as shell words",
         {{"[CreateGroup(\"Numbora\")]", true},
          {"[AddItem(\"'@/numbora-help' '@/NUMBORA.HLP' '--using'\",\"Numbora Help\")]", true},
          {"[AddItem(\"'@/numbora\",\"Numbora\")]", false},
          {"[AddItem(\"'@/missing' '@/numbora'\",\"Numbora\")]", false},
          {"[AddItem(\"'numbora'\",\"Numbora\")]", false},
          {"[AddItem(\"''\",\"Numbora\")]", false}},
         {Menu, Directory, HelpItem}},
        {"several commands in one string",
         {{"[CreateGroup(\"Numbora\")][AddItem(\"@/numbora\",\"Numbora\")]"
           "[DeleteItem(\"Numbora\")][AddItem(\"@/numbora-help\",\"Numbora Help\")]",
           true}},
         {Menu, Directory, HelpItem}},
        {"unknown commands and wrong argument counts; a string stops at its first failure",
         {{"[Reload]", false},
          {"[ExitProgman(1)]", false},
          {"[CreateGroup(\"Numbora\")][DeleteGroup(\"Numbora\")][AddItem(\"@/numbora\")]", false},
          {"[ShowGroup(\"Numbora\")]", false},
          {"[CreateGroup()]", false},
          {"[DeleteItem(\"Numbora\",\"Numbora\")]", false},
          {"[AddItem(\"@/numbora\",\"Numbora\",\"@/NUMBORA.PNG\")]", false}},
         {Menu, Directory}},
        {"bad quoting carries out nothing of its string",
         {{"[CreateGroup(\"Numbora)]", false},
          {"[CreateGroup(\"Num\"bora\")]", false},
          {"[CreateGroup(\"Numbora\")", false},
          {"CreateGroup(\"Numbora\")", false},
          {"[CreateGroup(\"Numbora\")]junk", false},
          {"[CreateGroup(\"Numbora\")][AddItem(\"@/numbora\",\"Num\nbora\")]", false},
          {"", false}},
         {}},
        {"empty names",
         {{"[CreateGroup(\"\")]", false},
          {"[CreateGroup(\"   \")]", false},
          {"[CreateGroup(\"Numbora\")]", true},
          {"[DeleteItem(\"\")]", false},
          {"[AddItem(\"@/numbora\",\"  \")]", false},
          {"[AddItem(\"\",\"Numbora\")]", false},
          // Without a name the item is named after its program.
          {"[AddItem(\"@/numbora\",\"\")]", true}},
         {Menu, Directory, ProgramItem}},
        {"DeleteItem with no item",
         {{"[DeleteItem(\"Numbora\")]", false},
          {"[CreateGroup(\"Numbora\")]", true},
          {"[DeleteItem(\"Numbora\")]", false},
          {"[AddItem(\"@/numbora\",\"Numbora\")]", true},
          {"[DeleteItem(\"Numbora\")]", true},
          {"[DeleteItem(\"Numbora\")]", false}},
         {Menu, Directory}},
        {"an item needs a group and a program to run",
         {{"[AddItem(\"@/numbora\",\"Numbora\")]", false},
          {"[ShowGroup(\"Numbora\",1)]", false},
          {"[CreateGroup(\"Numbora\")]", true},
          {"[ShowGroup(\"Numbora\",9)]", false},
          {"[AddItem(\"@/missing\",\"Numbora\")]", false},
          {"[AddItem(\"numbora\",\"Numbora\")]", false},
          {"[AddItem(\"@/NUMBORA.HLP\",\"Numbora\")]", false},
          {"[AddItem(\"@\",\"Numbora\")]", false}},
         {Menu, Directory}},
        {"the active group is the one last created or shown",
         {{"[CreateGroup(\"A\")][CreateGroup(\"B\")][AddItem(\"@/numbora\",\"X\")]", true},
          {"[ShowGroup(\"A\",1)][AddItem(\"@/numbora\",\"Y\")][DeleteItem(\"X\")]", false},
          {"[ShowGroup(\"B\",1)][DeleteItem(\"X\")]", true}},
         {"config/menus/applications-merged/progman-a.menu",
          "config/menus/applications-merged/progman-b.menu",
          "data/applications/progman-a.y.desktop", "data/desktop-directories/progman-a.directory",
          "data/desktop-directories/progman-b.directory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // Together with the new interpreter below, this keeps files and the active group of one
        // case from reaching the next.
        std::filesystem::remove_all(Home);
        TProgmanInterpreter interpreter;
        ASSERT_TRUE(interpreter.Connect());
        for (const auto& [command, expected] : c.Steps) {
            // A wrong result does not end the case, so the later steps and the file comparison
            // still run and show what the mistake led to.
            EXPECT_EQ(interpreter.Execute(Replaced(command, "@", Installed)), expected) << command;
        }
        interpreter.Disconnect();
        std::vector<std::string> files = c.Files;
        // The table lists files in a readable order, while FilesUnder is compared as a sorted
        // list. For the case with no files this also shows that connecting alone leaves none
        // behind.
        std::sort(files.begin(), files.end());
        EXPECT_EQ(FilesUnder(Home), files);
        ExpectValidMenu();
    }
}

TEST_F(ProgmanInterpreterTest, TheFilesOfAnInstallation) {
    TProgmanInterpreter interpreter;
    ASSERT_TRUE(interpreter.Connect());
    for (const std::string& command : InstallationCommands(Installed)) {
        interpreter.Execute(command);
    }
    interpreter.Disconnect();
    const std::string dir = Installed;
    // The text is compared byte for byte, so the order of keys is fixed as well. Path is the
    // program's directory, and the icon is the picture found there. The X-Numbora-Progman value
    // repeats the file's name without its ending and marks the entry as the interpreter's own.
    EXPECT_EQ(ReadText(Home + "/" + HelpItem),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Numbora Help\n"
              "Exec=\"" +
                  dir + "/numbora-help\" \"" + dir +
                  "/NUMBORA.HLP\"\n"
                  "Path=" +
                  dir +
                  "\n"
                  "Icon=" +
                  dir +
                  "/NUMBORA.PNG\n"
                  "Terminal=false\n"
                  "Categories=Utility;\n"
                  "X-Numbora-Progman=progman-numbora.numbora-help\n");
    // CreateGroup names no directory. The installation's path reaches the interpreter through the
    // AddItem command lines, so the group's icon has to come from its items.
    EXPECT_EQ(ReadText(Home + "/" + Directory), "[Desktop Entry]\n"
                                                "Type=Directory\n"
                                                "Name=Numbora\n"
                                                "Icon=" +
                                                    dir +
                                                    "/NUMBORA.PNG\n"
                                                    "X-Numbora-Progman=progman-numbora\n");
    // The submenu is named by the group's id; the title a user sees comes from the .directory file
    // it refers to. The help item was added last but stands first, because the list is sorted by
    // file name and "-" comes before "." in byte order.
    EXPECT_EQ(ReadText(Home + "/" + Menu),
              "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
              "<Menu>\n"
              "  <Name>Applications</Name>\n"
              "  <Menu>\n"
              "    <Name>progman-numbora</Name>\n"
              "    <Directory>progman-numbora.directory</Directory>\n"
              "    <Include>\n"
              "      <Filename>progman-numbora.numbora-help.desktop</Filename>\n"
              "      <Filename>progman-numbora.numbora.desktop</Filename>\n"
              "    </Include>\n"
              "  </Menu>\n"
              "</Menu>\n");

    // Without the picture beside the program the item takes the icon theme's.
    std::filesystem::remove(dir + "/NUMBORA.PNG");
    ASSERT_TRUE(interpreter.Connect());
    // The new conversation has no active group until ShowGroup selects one. AddItem then rewrites
    // the entry that already exists, so the icon is chosen again, now without the picture.
    ASSERT_TRUE(interpreter.Execute("[ShowGroup(\"Numbora\",1)][AddItem(\"" + dir +
                                    "/numbora\",\"Numbora\")]"));
    EXPECT_EQ(test::ReadDesktopEntry(Home + "/" + ProgramItem)->at("Icon"), "org.numbora.Numbora");
}

// The menu that a desktop builds from the files (pyxdg's reading of the menu rules) on a plain
// applications menu: a "Numbora" submenu holding both items, and after a second installation
// still one of each.
TEST_F(ProgmanInterpreterTest, TheDesktopShowsTheGroupAsASubmenu) {
    const std::string baseMenu = Home + "/config/menus/applications.menu";
    // In the second round the DeleteItem commands find the items of the first. An item that was
    // added twice instead of replaced would appear twice in the reader's output.
    for (int run = 0; run < 2; ++run) {
        TProgmanInterpreter interpreter;
        ASSERT_TRUE(interpreter.Connect());
        for (const std::string& command : InstallationCommands(Installed)) {
            interpreter.Execute(command);
        }
    }
    // This has to come after the installations: ofstream creates no directories, and config/menus
    // exists because the interpreter wrote its menu below it. DefaultMergeDirs is the element that
    // brings in applications-merged, and with it the group's menu.
    std::ofstream(baseMenu) << "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                               " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                               "<Menu><Name>Applications</Name><DefaultAppDirs/>"
                               "<DefaultDirectoryDirs/><DefaultMergeDirs/></Menu>\n";
    QProcess reader;
    // The copied environment includes the XDG_DATA_HOME and XDG_CONFIG_HOME values from SetUp,
    // which is how the reader finds the files in Home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the user's menu: no system menus or entries in the way.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QString::fromStdString(Root + "/none"));
    // The path does not exist, which leaves the search list without any entries. An empty value
    // would not do, since by the XDG rules it means the system defaults.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QString::fromStdString(Root + "/none"));
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(NUMBORA_SOURCE_DIR "/tests/support/menu_tree.py"),
                  QString::fromStdString(baseMenu)});
    ASSERT_TRUE(reader.waitForFinished(30000));
    // Checked before the output so that an error message from the script appears in the test's
    // report, not just an empty menu.
    EXPECT_EQ(reader.readAllStandardError().toStdString(), "");
    EXPECT_EQ(reader.readAllStandardOutput().toStdString(),
              "Numbora/\n"
              "  Numbora: progman-numbora.numbora.desktop\n"
              "  Numbora Help: progman-numbora.numbora-help.desktop\n");
}

// A path that the shell, an Exec line and the string escapes all treat specially is carried:
// read back by the Desktop Entry rules, and started by GLib's launcher, each item runs exactly
// the installed program in its directory.
TEST_F(ProgmanInterpreterTest, AnItemRunsExactlyItsProgram) {
    // The names combine blanks with characters that are special in one layer or another: quotes,
    // $, ; and & for the shell, % for Exec lines and the backslash for the escapes. The last name
    // is sent without shell quoting.
    const struct {
        std::string Name;
        bool ShellWords;
    } installations[] = {{"In st'a$l;l&ed", true},
                         {"100% sure's $HOME; & \\co", true},
                         {"plain 100% $HOME; & co", false}};
    for (const auto& [name, shellWords] : installations) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(Home);
        const std::string dir = MakeInstallation(name);
        TProgmanInterpreter interpreter;
        ASSERT_TRUE(interpreter.Connect());
        for (const std::string& command : InstallationCommands(dir, shellWords)) {
            interpreter.Execute(command);
        }
        ExpectValidMenu();

        const struct {
            std::string File;
            // The lines expected in ran.txt: the program, its arguments and, always last, the
            // working directory.
            std::vector<std::string> Started;
        } items[] = {{ProgramItem, {dir + "/numbora", dir}},
                     {HelpItem, {dir + "/numbora-help", dir + "/NUMBORA.HLP", dir}}};
        for (const auto& item : items) {
            const auto keys = test::ReadDesktopEntry(Home + "/" + item.File);
            ASSERT_TRUE(keys.has_value()) << item.File;
            std::set<std::string> names;
            for (const auto& [key, value] : *keys) {
                names.insert(key);
            }
            // Comparing the complete set of keys catches a path that breaks out of its value,
            // since that would add a key or lose one.
            EXPECT_EQ(names, (std::set<std::string>{"Categories", "Exec", "Icon", "Name", "Path",
                                                    "Terminal", "Type", "X-Numbora-Progman"}));
            // Path and Icon are plain strings and need one decoding step. Exec below needs two, in
            // the reverse order of writing: first the string escapes, then the quoting and the
            // doubled percent signs.
            EXPECT_EQ(test::UnescapeDesktopString(keys->at("Path")), std::optional(dir));
            EXPECT_EQ(test::UnescapeDesktopString(keys->at("Icon")),
                      std::optional(dir + "/NUMBORA.PNG"));

            const auto exec = test::UnescapeDesktopString(keys->at("Exec"));
            ASSERT_TRUE(exec.has_value());
            auto arguments = test::SplitDesktopExec(*exec);
            ASSERT_TRUE(arguments.has_value()) << *exec;
            // A program whose path holds "%" goes through env (GLib would not find it).
            if (arguments->size() > 1 && arguments->front() == "env") {
                arguments->erase(arguments->begin());
            }
            // The last expected line is the working directory, which comes from the Path key and
            // is not part of the Exec line.
            std::vector<std::string> expected(item.Started.begin(), item.Started.end() - 1);
            EXPECT_EQ(*arguments, expected);

            // Without this, the record of the previous launch could satisfy the wait below before
            // the new program has written anything.
            std::filesystem::remove(Root + "/ran.txt");
            QProcess launcher;
            launcher.setProcessChannelMode(QProcess::ForwardedChannels);
            launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"),
                                                   QString::fromStdString(Home + "/" + item.File)});
            ASSERT_TRUE(launcher.waitForFinished(30000));
            EXPECT_EQ(launcher.exitCode(), 0);
            // The launcher may exit before the program it started has written its record, so the
            // test polls until the expected number of lines is there and compares their content
            // afterwards.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return Ran().size() == item.Started.size(); }, 10000));
            EXPECT_EQ(Ran(), item.Started);
        }
    }
}

// Names are the user's: none can add a key, start a new line or put a file outside the menu.
TEST_F(ProgmanInterpreterTest, NamesStayInsideTheirFilesAndDirectories) {
    // The \\n in these literals is a backslash followed by the letter n, not a line break, so the
    // command parser accepts it. If the writer did not double the backslash, a reader would decode
    // a line break there.
    const std::string group = "../../../Evil\\nExec=rm -rf ~ ;$(x)";
    const std::string item = "a/../../../b\\nType=Link [x] & 'y' \\";
    TProgmanInterpreter interpreter;
    ASSERT_TRUE(interpreter.Connect());
    ASSERT_TRUE(interpreter.Execute("[CreateGroup(\"" + group + "\")]"));
    ASSERT_TRUE(interpreter.Execute("[AddItem(\"" + Installed + "/numbora\",\"" + item + "\")]"));
    // These two contain a real line feed and a real carriage return, and the whole string is
    // refused before anything is written.
    EXPECT_FALSE(interpreter.Execute("[AddItem(\"" + Installed + "/numbora\",\"x\nIcon=y\")]"));
    EXPECT_FALSE(interpreter.Execute("[AddItem(\"" + Installed + "/numbora\r\",\"x\")]"));
    ExpectValidMenu();

    const std::vector<std::string> files = FilesUnder(Home);
    // One menu, one directory file and one item; the two refused commands have added nothing.
    ASSERT_EQ(files.size(), 3u);
    std::string itemFile;
    std::string directoryFile;
    for (const std::string& file : files) {
        const std::string folder = std::filesystem::path(file).parent_path().string();
        EXPECT_TRUE(folder == "data/applications" || folder == "data/desktop-directories" ||
                    folder == "config/menus/applications-merged")
            << file;
        if (folder == "data/applications") {
            itemFile = Home + "/" + file;
        } else if (folder == "data/desktop-directories") {
            directoryFile = Home + "/" + file;
        }
    }
    const auto keys = test::ReadDesktopEntry(itemFile);
    ASSERT_TRUE(keys.has_value());
    // The same eight keys as any item has. Neither the "Type=Link" inside the name nor its
    // brackets have become lines of their own.
    EXPECT_EQ(keys->size(), 8u);
    EXPECT_EQ(keys->at("Type"), "Application");
    // Escaping must lose nothing either: decoding the value gives back exactly the name that was
    // sent, slashes and trailing backslash included.
    EXPECT_EQ(test::UnescapeDesktopString(keys->at("Name")), std::optional(item));
    const auto directory = test::ReadDesktopEntry(directoryFile);
    ASSERT_TRUE(directory.has_value());
    EXPECT_EQ(test::UnescapeDesktopString(directory->at("Name")), std::optional(group));
}

// DeleteItem removes only a file that the interpreter wrote, never one of the same name that
// something else put there (nor what a link of that name points to).
TEST_F(ProgmanInterpreterTest, ForeignFilesAreLeftAlone) {
    // Both obstacles exist before the interpreter connects. This one is an ordinary file at the
    // item's exact path, without the X-Numbora-Progman key that the interpreter writes.
    const std::string foreign = Home + "/" + ProgramItem;
    std::filesystem::create_directories(std::filesystem::path(foreign).parent_path());
    std::ofstream(foreign) << "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n";
    const std::string linked = Home + "/" + HelpItem;
    // The target carries the very marker the interpreter would write for this item. Checking the
    // marker through the link would therefore accept it, so DeleteItem has to notice the link
    // itself.
    std::ofstream(Root + "/target.desktop")
        << "[Desktop Entry]\nX-Numbora-Progman=progman-numbora.numbora-help\n";
    std::filesystem::create_symlink(Root + "/target.desktop", linked);

    TProgmanInterpreter interpreter;
    ASSERT_TRUE(interpreter.Connect());
    ASSERT_TRUE(interpreter.Execute("[CreateGroup(\"Numbora\")]"));
    EXPECT_FALSE(interpreter.Execute("[DeleteItem(\"Numbora\")]"));
    EXPECT_FALSE(interpreter.Execute("[DeleteItem(\"Numbora Help\")]"));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_TRUE(std::filesystem::is_symlink(linked));
    EXPECT_TRUE(std::filesystem::exists(Root + "/target.desktop"));
    // Files the interpreter did not write stay out of the group's menu, even if their names fit.
    // ExpectValidMenu is not used here because it goes by names and would expect them to be
    // listed.
    EXPECT_EQ(test::MenuFilenames(Home + "/" + Menu), std::vector<std::string>{});
}

// A link planted at any name the interpreter writes, its temporary names too, is replaced by
// the file; what it points to stays as it was.
TEST_F(ProgmanInterpreterTest, ALinkAtANameIsReplacedNeverWrittenThrough) {
    const std::string outside = Root + "/outside.txt";
    std::ofstream(outside) << "precious";
    std::vector<std::string> links;
    for (const std::string& file : {Directory, Menu, ProgramItem, HelpItem}) {
        const std::filesystem::path path = Home + "/" + file;
        std::filesystem::create_directories(path.parent_path());
        // For the program item this gives
        // data/applications/.progman-numbora.numbora.desktop.writing. The pattern has to stay the
        // same as the interpreter's own temporary names, or the planted link no longer lies in the
        // way of a write.
        const std::filesystem::path temporary =
            path.parent_path() / ("." + path.filename().string() + ".writing");
        for (const std::filesystem::path& link : {path, temporary}) {
            std::filesystem::create_symlink(outside, link);
        }
        links.push_back(file);
    }
    TProgmanInterpreter interpreter;
    ASSERT_TRUE(interpreter.Connect());
    for (const std::string& command : InstallationCommands(Installed)) {
        interpreter.Execute(command);
    }
    // One write through any of the eight links would have changed this text.
    EXPECT_EQ(ReadText(outside), "precious");
    for (const std::string& file : links) {
        EXPECT_FALSE(std::filesystem::is_symlink(Home + "/" + file)) << file;
    }
    std::sort(links.begin(), links.end());
    EXPECT_EQ(FilesUnder(Home), links); // no temporary file is left either
    ExpectValidMenu();
}

// Menu directories that cannot be made or written: no answer, and nothing is carried out.
TEST_F(ProgmanInterpreterTest, AnUnwritableMenuDoesNotAnswer) {
    // One variable is blocked at a time while the other stays usable, so Connect has to check both
    // directories and not stop at the first that works.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        SCOPED_TRACE(variable);
        std::filesystem::remove_all(Home);
        std::filesystem::create_directories(Home);
        // A file where the directory should be: unusable even for root.
        std::ofstream(Home + "/blocked") << "x";
        qputenv(variable, QByteArray::fromStdString(Home + "/blocked/sub"));
        TProgmanInterpreter interpreter;
        EXPECT_FALSE(interpreter.Connect());
        EXPECT_FALSE(interpreter.Execute("[CreateGroup(\"Numbora\")]"));
        // The usable directory must stay free of files as well: the blocking file is the only one
        // found.
        EXPECT_EQ(FilesUnder(Home), std::vector<std::string>{"blocked"});
        // Restores the variable just changed. Otherwise both would be blocked in the second round,
        // and it would no longer show that XDG_CONFIG_HOME alone is enough to make Connect fail.
        SetUp();
    }
}

TEST_F(ProgmanInterpreterTest, NothingIsCarriedOutBeforeConnectOrAfterDisconnect) {
    TProgmanInterpreter interpreter;
    EXPECT_FALSE(interpreter.Execute("[CreateGroup(\"Numbora\")]"));
    ASSERT_TRUE(interpreter.Connect());
    interpreter.Disconnect();
    EXPECT_FALSE(interpreter.Execute("[CreateGroup(\"Numbora\")]"));
    // The active group does not outlive the conversation.
    ASSERT_TRUE(interpreter.Connect());
    ASSERT_TRUE(interpreter.Execute("[CreateGroup(\"Numbora\")]"));
    interpreter.Disconnect();
    ASSERT_TRUE(interpreter.Connect());
    // The program exists and the group's files are still on disk from the previous conversation,
    // so the missing active group is the reason for this failure. ShowGroup in the next command
    // finds the group again without another CreateGroup.
    EXPECT_FALSE(interpreter.Execute("[AddItem(\"" + Installed + "/numbora\",\"Numbora\")]"));
    EXPECT_TRUE(interpreter.Execute("[ShowGroup(\"Numbora\",1)][AddItem(\"" + Installed +
                                    "/numbora\",\"Numbora\")]"));
}

} // namespace
} // namespace numbora
