/*
 * Builds bracketed command strings for a menu group and its items and sends them to a server
 * object, TMenuServer unless a factory is set. ConnectProgman must come first, then
 * CreateProgmanGroup, since items go into the active group. Without an open connection
 * ExecuteProgman returns false, and the group and item steps log a failure.
 */
#include "install/progman.h"

#include "install/desktop_menu/progman_interpreter.h"
#include "install/install_log.h"
#include "install/macros.h"
#include "install/status_dialog.h"

#include <QStringList>
#include <algorithm>

namespace numbora {
namespace {

const QString GroupCommand = QStringLiteral("[CreateGroup(\"%G%\")][ShowGroup(\"%G%\",1)]");
const QString DeleteCommand = QStringLiteral("[DeleteItem(\"%N%\")]");
const QString AddCommand = QStringLiteral("[AddItem(\"%E%\",\"%N%\")]");
const QString Failed = QStringLiteral("  *** FAILED ***");

// Adapts the interpreter to the server interface. Each instance owns its own interpreter, so a new
// connection starts with a fresh one.
class TMenuServer final : public TProgmanServer {
public:
    bool Connect() override { return Interpreter.Connect(); }
    bool Execute(const std::string& commands) override { return Interpreter.Execute(commands); }
    void Disconnect() override { Interpreter.Disconnect(); }

private:
    TProgmanInterpreter Interpreter;
};

// A static local is built on first use, so the factory exists however early it is set. While it is
// empty, ConnectProgman makes a TMenuServer.
TProgmanServerFactory& Factory() {
    static TProgmanServerFactory factory;
    return factory;
}

} // namespace

TProgmanServerFactory SetProgmanServerFactory(TProgmanServerFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

// An empty word must be quoted, or the shell would drop it; it is tested separately because all_of
// is true for an empty range. Nothing can be escaped inside single quotes, so each quote closes
// the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
QString ShellQuoted(const QString& word) {
    const bool safe = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"_@%+=:,./-").contains(c);
    });
    if (safe) {
        return word;
    }
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

TProgman::TProgman(TStatusDialog& status, QString installPath, QString windowsDirectory)
    : Status(status), InstallPath(std::move(installPath)),
      WindowsDirectory(std::move(windowsDirectory)) {}

TProgman::~TProgman() {
    DisconnectProgman();
}

bool TProgman::ConnectProgman() {
    Server = Factory() ? Factory()() : std::make_unique<TMenuServer>();
    if (Server && Server->Connect()) {
        return true;
    }
    // This calls Disconnect even when Connect has failed, so a server must accept that order.
    DisconnectProgman();
    return false;
}

bool TProgman::ExecuteProgman(const QString& command) {
    return Server && Server->Execute(command.toStdString());
}

void TProgman::DisconnectProgman() {
    // The reset makes a repeated call do nothing, such as the destructor's after an explicit
    // disconnect.
    if (Server) {
        Server->Disconnect();
        Server.reset();
    }
}

bool TProgman::CreateProgmanGroup(const QString& group) {
    Status.SetAction(QStringLiteral("Creating group..."));
    Status.SetObject(group);
    QString command = GroupCommand;
    ExpandMacro(command, QStringLiteral("%G%"), group);
    const bool done = ExecuteProgman(command);
    WriteLog(QStringLiteral("CreateGroup=") + group + (done ? QString() : Failed));
    return done;
}

bool TProgman::AddProgmanItem(const QString& commandLine, const QString& name) {
    Status.SetAction(QStringLiteral("Adding application..."));
    Status.SetObject(name);
    QString remove = DeleteCommand;
    ExpandMacro(remove, QStringLiteral("%N%"), name);
    ExecuteProgman(remove); // fails when there is no older item, which is no error
    // The directories go into each word in one pass, so that nothing inside them is taken for
    // another macro, and the word is quoted as a whole.
    QStringList words = commandLine.split(u' ', Qt::SkipEmptyParts);
    // The split came before the expansion, so a blank in a directory does not break a word: with
    // %P% as /home/a b, %P%/numbora-help becomes '/home/a b/numbora-help'.
    for (QString& word : words) {
        ExpandMacros(word, {{QStringLiteral("%P%"), InstallPath},
                            {QStringLiteral("%W%"), WindowsDirectory}});
        word = ShellQuoted(word);
    }
    const QString command = words.join(u' ');
    QString add = AddCommand;
    // One pass for both, so a %N% inside the command's paths is not replaced by the item's name.
    ExpandMacros(add, {{QStringLiteral("%E%"), command}, {QStringLiteral("%N%"), name}});
    const bool done = ExecuteProgman(add);
    WriteLog(QStringLiteral("AddItem=") + name + (done ? QString() : Failed));
    return done;
}

} // namespace numbora
