#pragma once

// A Program-Manager-compatible command interpreter on the user's freedesktop.org menu: it
// takes the installer's command strings ("[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]",
// "[DeleteItem(\"Numbora\")]", "[AddItem(\"/home/u/NUMBORA/numbora\",\"Numbora\")]") and
// carries them out: a group is a submenu, an item a desktop entry in it.

#include <string>

namespace numbora {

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
    bool Execute(const std::string& commands);
    void Disconnect();
};

} // namespace numbora
