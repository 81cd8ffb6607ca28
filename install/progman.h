#pragma once

// The desktop-menu group of an installation: the conversation with the platform's
// Program-Manager-compatible interpreter (install/desktop_menu/progman_interpreter.h), opened once,
// used for the group and its items, and closed again. Each step shows itself on the status dialog
// and writes its line to the installation log; a command that fails is marked there and
// changes nothing else.

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace numbora {

class TStatusDialog;

// The other side of the conversation: the desktop menu's interpreter, or a test's double.
class TProgmanServer {
public:
    virtual ~TProgmanServer() = default;
    virtual bool Connect() = 0;
    virtual bool Execute(const std::string& commands) = 0;
    virtual void Disconnect() = 0;
};

using TProgmanServerFactory = std::function<std::unique_ptr<TProgmanServer>()>;

// Makes the servers that ConnectProgman talks to; none puts back the desktop menu's
// interpreter. Returns the factory it replaces.
TProgmanServerFactory SetProgmanServerFactory(TProgmanServerFactory factory);

// A word of a command line as a POSIX shell reads it back: as it is when it holds only letters,
// digits and "_@%+=:,./-", otherwise between single quotes with every "'" written '\''.
QString ShellQuoted(const QString& word);

class TProgman {
public:
    // `installPath` and `windowsDirectory` are the values of %P% and %W%.
    TProgman(TStatusDialog& status, QString installPath, QString windowsDirectory);
    ~TProgman();
    TProgman(const TProgman&) = delete;
    TProgman& operator=(const TProgman&) = delete;

    // True when the conversation is open; otherwise everything is released again.
    bool ConnectProgman();
    // True when the command string was carried out.
    bool ExecuteProgman(const QString& command);
    void DisconnectProgman();

    // "[CreateGroup(...)][ShowGroup(...,1)]": the group becomes the active one.
    bool CreateProgmanGroup(const QString& group);
    // Removes an older item of that name from the active group, then adds the item.
    // `commandLine` is words separated by blanks ("%P%/numbora-help %P%/NUMBORA.HLP"); in each
    // word %P% and %W% become the directories, and the word is quoted where it needs it.
    bool AddProgmanItem(const QString& commandLine, const QString& name);

private:
    TStatusDialog& Status;
    QString InstallPath;
    QString WindowsDirectory;
    std::unique_ptr<TProgmanServer> Server;
};

} // namespace numbora
