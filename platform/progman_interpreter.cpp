/*
 * Carries out Program Manager command strings by writing and removing desktop entry and menu
 * files. Connect must succeed first; Execute then parses the whole text and passes the commands
 * one by one to Run, which picks the handler. CreateGroup and ShowGroup set the active group that
 * AddItem and DeleteItem work on, and it lasts across Execute calls until Disconnect or a new
 * Connect. No list of items is kept in memory: after each change WriteGroupFiles scans the
 * applications directory and rewrites the group's files from what is there.
 */
#include "platform/progman_interpreter.h"

#include "platform/desktop_entry_text.h"
#include "platform/name_replacement.h"
#include "platform/progman_commands.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace numbora {

namespace {

namespace fs = std::filesystem;

// Followed by the file's id, this forms a whole line in each directory file and desktop entry
// written here. IsOwnFile looks for that line before a file is read back, listed or deleted.
const std::string MarkerKey = "X-Numbora-Progman=";
const std::string FilePrefix = "progman-";

// A base directory of the user's from its variable, or its default under the home directory;
// a relative value is no base directory and counts as unset.
std::optional<std::string> BaseDirectory(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return std::string(value);
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return std::nullopt;
    }
    return std::string(home) + "/" + underHome;
}

// A path as Qt takes it: the file system's bytes, whatever their encoding.
QString FileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// A directory that exists, or has been made, and takes new files.
bool UsableDirectory(const std::string& path) {
    if (!QDir().mkpath(FileName(path))) {
        return false;
    }
    // Creating a file is the real test of whether the directory can be written to. QTemporaryFile
    // removes the probe when it goes out of scope.
    QTemporaryFile probe(FileName(path + "/.progman-XXXXXX"));
    return probe.open();
}

// A link planted at one of our names is replaced, never written through.
bool WriteWhole(const std::string& path, const std::string& content) {
    return WriteReplacingName(path, content);
}

// True when the file at `path` is one of ours named `id`.
bool IsOwnFile(const fs::path& path, const std::string& id) {
    std::error_code error;
    // symlink_status does not follow links, so a link at the name is not taken for our own file
    // even if it points to one.
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        return false;
    }
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The whole line must match, so the marker of "progman-AB" does not pass for "progman-A".
        if (line == MarkerKey + id) {
            return true;
        }
    }
    return false;
}

bool IsExecutableFile(const std::string& path) {
    std::error_code error;
    // Unlike IsOwnFile this follows links, so a link to a program counts as the program.
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const fs::perms anyExecute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & anyExecute) != fs::perms::none;
}

// The program and its arguments of an item's command line. A line with a single quote or a
// backslash is read as shell words; a plain one is a program path, which may hold blanks,
// followed by a blank and its one argument (the longest part of the line that names an
// executable file is the program).
std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line) {
    std::optional<std::vector<std::string>> words;
    if (line.find_first_of("'\\") != std::string::npos) {
        words = SplitShellWords(line);
    } else if (IsExecutableFile(line)) {
        words = std::vector<std::string>{line};
    } else {
        // Cuts at the last blank first and moves left, so the longest program path wins. In
        // "/opt/my app/run a b.txt" the cut "/opt/my app/run a" names no file, the next one
        // "/opt/my app/run" does, and "a b.txt" becomes the single argument. Stopping at blank 0
        // keeps `blank - 1` from wrapping round.
        for (std::size_t blank = line.rfind(' '); blank != std::string::npos && blank > 0;
             blank = line.rfind(' ', blank - 1)) {
            const std::string program = line.substr(0, blank);
            if (IsExecutableFile(program)) {
                words = std::vector<std::string>{program};
                // A blank at the very end of the line adds no argument, rather than an empty one.
                if (blank + 1 < line.size()) {
                    words->push_back(line.substr(blank + 1));
                }
                break;
            }
        }
    }
    // Shell words have not been checked against the file system until here. After this test the
    // caller can count on a first word that is an absolute path to an executable file.
    if (!words || words->empty() || words->front().empty() || words->front()[0] != '/' ||
        !IsExecutableFile(words->front())) {
        return std::nullopt;
    }
    return words;
}

bool IsBlank(const std::string& name) {
    // An empty name is blank too, since all_of holds for an empty range. CreateGroup and ShowGroup
    // rely on this to keep ActiveGroup from becoming empty, which would mean that no group is
    // active.
    return std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

std::string GroupId(const std::string& group) {
    return FilePrefix + SafeFileName(group);
}

std::string ItemId(const std::string& group, const std::string& name) {
    // WriteGroupFiles collects a group's items by this same "<group id>." prefix, so the two must
    // change together.
    return GroupId(group) + "." + SafeFileName(name);
}

} // namespace

TProgmanInterpreter::TProgmanInterpreter() = default;
TProgmanInterpreter::~TProgmanInterpreter() = default;

bool TProgmanInterpreter::Connect() {
    // Clears the old state first, so a Connect that fails leaves neither an earlier connection nor
    // an active group in use.
    Disconnect();
    const std::optional<std::string> data = BaseDirectory("XDG_DATA_HOME", ".local/share");
    const std::optional<std::string> config = BaseDirectory("XDG_CONFIG_HOME", ".config");
    if (!data || !config) {
        return false;
    }
    ApplicationsDir = *data + "/applications";
    DirectoriesDir = *data + "/desktop-directories";
    MergedDir = *config + "/menus/applications-merged";
    Connected = UsableDirectory(ApplicationsDir) && UsableDirectory(DirectoriesDir) &&
                UsableDirectory(MergedDir);
    return Connected;
}

bool TProgmanInterpreter::Execute(const std::string& commands) {
    if (!Connected) {
        return false;
    }
    // Parsing everything before running anything means that a malformed end of the text stops even
    // the commands before it.
    const std::optional<std::vector<TProgmanCommand>> parsed = ParseProgmanCommands(commands);
    if (!parsed) {
        return false;
    }
    for (const TProgmanCommand& command : *parsed) {
        if (!Run(command)) {
            // Commands already carried out stay in effect; nothing is rolled back.
            return false;
        }
    }
    return true;
}

void TProgmanInterpreter::Disconnect() {
    Connected = false;
    ActiveGroup.clear();
}

bool TProgmanInterpreter::Run(const TProgmanCommand& command) {
    std::string name = command.Name;
    // Command names match in any mix of case. Only ASCII letters are changed, by hand, so the
    // locale plays no part.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    const std::vector<std::string>& arguments = command.Arguments;
    const std::size_t count = arguments.size();
    // The optional second argument is accepted and not used. A wrong number of arguments matches
    // no branch and ends in the false at the bottom.
    if (name == "creategroup" && (count == 1 || count == 2)) {
        return CreateGroup(arguments[0]);
    }
    if (name == "showgroup" && count == 2) {
        return ShowGroup(arguments[0], arguments[1]);
    }
    if (name == "additem" && (count == 1 || count == 2)) {
        return AddItem(arguments[0], count == 2 ? arguments[1] : std::string());
    }
    if (name == "deleteitem" && count == 1) {
        return DeleteItem(arguments[0]);
    }
    return false;
}

bool TProgmanInterpreter::CreateGroup(const std::string& group) {
    // The empty icon tells WriteGroupFiles to keep the one a group already has, so creating an
    // existing group again loses nothing. The group becomes active only once its files are
    // written.
    if (IsBlank(group) || !WriteGroupFiles(group, std::string())) {
        return false;
    }
    ActiveGroup = group;
    return true;
}

bool TProgmanInterpreter::ShowGroup(const std::string& group, const std::string& show) {
    static const std::vector<std::string> ShowCommands = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // The show value is only checked and changes nothing: "8" passes and "9" fails. The group must
    // already have a directory file of ours, so showing never creates one.
    if (IsBlank(group) ||
        std::find(ShowCommands.begin(), ShowCommands.end(), show) == ShowCommands.end() ||
        !IsOwnFile(DirectoriesDir + "/" + GroupId(group) + ".directory", GroupId(group))) {
        return false;
    }
    ActiveGroup = group;
    return true;
}

bool TProgmanInterpreter::AddItem(const std::string& commandLine, const std::string& givenName) {
    if (ActiveGroup.empty()) {
        return false;
    }
    std::optional<std::vector<std::string>> arguments = SplitCommandLine(commandLine);
    // A program's path may not hold "=" in an Exec line.
    if (!arguments || arguments->front().find('=') != std::string::npos) {
        return false;
    }
    const fs::path programPath(arguments->front());
    // Without a name the item takes the program's file name less its extension, so
    // "/home/u/tool.sh" gives "tool".
    const std::string name = givenName.empty() ? programPath.stem().string() : givenName;
    if (IsBlank(name) || !IsPrintableUtf8(name)) {
        return false;
    }
    const std::string directory = programPath.parent_path().string();
    const std::string pictureIcon = directory + "/NUMBORA.PNG";
    // The picture is given by its full path, the fallback as a bare name to be looked up in the
    // icon theme.
    const std::string icon = fs::is_regular_file(pictureIcon) ? pictureIcon : "org.numbora.Numbora";

    // GLib looks for the program of an Exec line before it undoes the doubled "%", so a program
    // whose path holds one is started through env, which takes the path as an argument.
    if (programPath.string().find('%') != std::string::npos) {
        // `directory` and `icon` were worked out from the program's path before this, so they
        // still refer to the program and not to env.
        arguments->insert(arguments->begin(), "env");
    }
    const std::string id = ItemId(ActiveGroup, name);
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" +
                              DesktopString(name) +
                              "\n"
                              "Exec=" +
                              DesktopExec(*arguments) +
                              "\n"
                              "Path=" +
                              DesktopString(directory.empty() ? "/" : directory) +
                              "\n"
                              "Icon=" +
                              DesktopString(icon) +
                              "\n"
                              "Terminal=false\n"
                              "Categories=Utility;\n" +
                              MarkerKey + id + "\n";
    // The entry must be on disk before the group files are written, because WriteGroupFiles lists
    // only what its scan finds. Passing the icon makes the group take that of the item added last.
    return WriteWhole(ApplicationsDir + "/" + id + ".desktop", entry) &&
           WriteGroupFiles(ActiveGroup, icon);
}

bool TProgmanInterpreter::DeleteItem(const std::string& name) {
    if (ActiveGroup.empty() || IsBlank(name)) {
        return false;
    }
    const std::string id = ItemId(ActiveGroup, name);
    const fs::path path = ApplicationsDir + "/" + id + ".desktop";
    std::error_code error;
    // The marker check keeps an entry that someone else placed under this name from being deleted.
    // With no such file the command fails too.
    if (!IsOwnFile(path, id) || !fs::remove(path, error)) {
        return false;
    }
    // Writing the group files again after the removal drops the item from the menu; the group's
    // icon is kept.
    return WriteGroupFiles(ActiveGroup, std::string());
}

// Writes the group's directory file and its merge file, which names every item of the group
// that is there now. An icon is kept from the directory file when none is given.
bool TProgmanInterpreter::WriteGroupFiles(const std::string& group, const std::string& icon) {
    const std::string id = GroupId(group);
    const std::string directoryFile = DirectoriesDir + "/" + id + ".directory";

    std::string keptIcon = icon;
    // An icon read back from the file is already escaped and is used as it stands, while a new one
    // goes through DesktopString once. Escaping the kept one as well would add another layer at
    // each rewrite.
    if (keptIcon.empty() && IsOwnFile(directoryFile, id)) {
        std::ifstream in(directoryFile);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("Icon=", 0) == 0) {
                keptIcon = line.substr(5);
            }
        }
    } else if (!keptIcon.empty()) {
        keptIcon = DesktopString(keptIcon);
    }
    std::string directory = "[Desktop Entry]\n"
                            "Type=Directory\n"
                            "Name=" +
                            DesktopString(group) + "\n";
    if (!keptIcon.empty()) {
        directory += "Icon=" + keptIcon + "\n";
    }
    directory += MarkerKey + id + "\n";

    std::vector<std::string> items;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(ApplicationsDir, error)) {
        const std::string fileName = file.path().filename().string();
        const std::string itemPrefix = id + ".";
        const std::string suffix = ".desktop";
        // For "progman-A" this takes "progman-A.Help.desktop", provided the file carries the
        // marker for "progman-A.Help". The dot in the prefix keeps out "progman-AB.Help.desktop",
        // and the strict size test asks for at least one character between prefix and suffix.
        if (fileName.size() > itemPrefix.size() + suffix.size() &&
            fileName.rfind(itemPrefix, 0) == 0 &&
            fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            IsOwnFile(file.path(), fileName.substr(0, fileName.size() - suffix.size()))) {
            items.push_back(fileName);
        }
    }
    // When the directory cannot be opened the loop finds nothing, and going on would write a menu
    // without its items. Returning here leaves both files as they were.
    if (error) {
        return false;
    }
    // A directory scan has no fixed order; sorting makes the same set of items give the same file.
    std::sort(items.begin(), items.end());
    std::string menu = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>" +
                       id +
                       "</Name>\n"
                       "    <Directory>" +
                       id +
                       ".directory</Directory>\n"
                       "    <Include>\n";
    for (const std::string& item : items) {
        menu += "      <Filename>" + XmlText(item) + "</Filename>\n";
    }
    menu += "    </Include>\n"
            "  </Menu>\n"
            "</Menu>\n";
    // The merge file refers to the directory file by name, so that one is written first; if it
    // fails, the merge file is not touched.
    return WriteWhole(directoryFile, directory) && WriteWhole(MergedDir + "/" + id + ".menu", menu);
}

} // namespace numbora
