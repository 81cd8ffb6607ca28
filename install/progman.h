#pragma once

// The desktop-menu group of an installation: the conversation with the platform's
// Program-Manager-compatible interpreter (platform/progman_interpreter.h), opened once, used
// for the group and its items, and closed again. Each step shows itself on the status dialog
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

// A path as it stands between the single quotes of a command-line word ('...'), the way the
// interpreter reads it back like a shell: every "'" becomes '\'' (close the quotes, a quoted
// quote, open them again) and everything else stays as it is.
QString EscapedInSingleQuotes(const QString& path);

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
    // Removes an older item of that name from the active group, then adds the item. The
    // macros %P% and %W% of `commandLine` stand inside single quotes ("'%P%/numbora'") and
    // become the directories escaped for them.
    bool AddProgmanItem(const QString& commandLine, const QString& name);

private:
    TStatusDialog& Status;
    QString InstallPath;
    QString WindowsDirectory;
    std::unique_ptr<TProgmanServer> Server;
};

} // namespace numbora
