#pragma once

// A Program-Manager-compatible command interpreter on the user's freedesktop.org menu: it
// takes the installer's command strings ("[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]",
// "[DeleteItem(\"Numbora\")]", "[AddItem(\"/home/u/NUMBORA/numbora\",\"Numbora\")]") and
// carries them out: a group is a submenu, an item a desktop entry in it.
//
// The files, for a group G and an item I (each name made safe with SafeFileName):
//   $XDG_DATA_HOME/desktop-directories/progman-G.directory      the submenu's name and icon
//   $XDG_CONFIG_HOME/menus/applications-merged/progman-G.menu   the submenu and its items
//   $XDG_DATA_HOME/applications/progman-G.I.desktop             one item
// Each is written whole under a temporary name and renamed into place (a link planted at the
// name is replaced, never written through), and each carries the
// key X-Numbora-Progman with its own name, by which the interpreter knows its own files.
//
// The commands:
//   CreateGroup(name[,common])  makes (or keeps) the group; it becomes the active group
//   ShowGroup(name,show)        makes an existing group active (show 1 to 8)
//   AddItem(line[,name])        adds an item to the active group, replacing one of that name
//   DeleteItem(name)            removes the active group's item of that name; fails if none
// An item's command line is the program's absolute path and its arguments, either as shell
// words ("'/home/it'\\''s/numbora-help' '/home/it'\\''s/NUMBORA.HLP'", read by SplitShellWords)
// or plain: "/home/u/NUMBORA/numbora-help /home/u/NUMBORA/NUMBORA.HLP", a path that may hold
// blanks and then one argument, the program being the longest part of the line, ending at a
// blank or at its end, that names an executable file. The item starts in the program's
// directory with the icon // NUMBORA.PNG beside the program, or the icon theme's
// org.numbora.Numbora (what a packaged installation puts there) when there is none.

#include <string>

namespace numbora {

struct TProgmanCommand;

class TProgmanInterpreter {
public:
    TProgmanInterpreter();
    ~TProgmanInterpreter();
    TProgmanInterpreter(const TProgmanInterpreter&) = delete;
    TProgmanInterpreter& operator=(const TProgmanInterpreter&) = delete;

    // Finds (and creates where needed) the user's menu directories; false when they cannot be
    // used, which the installer reports as Program Manager not answering.
    bool Connect();
    // Carries out every command of `commands` in order; true only when each was carried out.
    // A text that is not well formed carries out none; the first command that fails ends it.
    bool Execute(const std::string& commands);
    void Disconnect();

private:
    bool Run(const TProgmanCommand& command);
    bool CreateGroup(const std::string& group);
    bool ShowGroup(const std::string& group, const std::string& show);
    bool AddItem(const std::string& commandLine, const std::string& name);
    bool DeleteItem(const std::string& name);
    bool WriteGroupFiles(const std::string& group, const std::string& icon);

    bool Connected = false;
    std::string ApplicationsDir;
    std::string DirectoriesDir;
    std::string MergedDir;
    std::string ActiveGroup; // empty while there is none
};

} // namespace numbora
