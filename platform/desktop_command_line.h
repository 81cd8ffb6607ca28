#pragma once

// The command line of the desktop programs (numbora, numbora-help), read with Qt's parser:
// -h/--help and -v/--version print to stdout and end the run with status 0; an unknown option
// or an argument too many prints the problem and the usage to stderr and ends it with 2. It
// is read before the application object opens the window system, so none of these answers
// needs a display.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

namespace numbora {

// The version every program of the project reports.
QString ProgramVersion();

class TDesktopCommandLine {
public:
    // `name` is the program's, as --version gives it; `summary` the line under the usage.
    TDesktopCommandLine(const QString& name, const QString& summary);

    // The parser, for the program's own options and positional arguments.
    QCommandLineParser& Parser() { return Options; }

    // Reads `arguments` (the program's name first), which may hold at most `maxArguments`
    // positional arguments. Nothing when the program runs on; otherwise the run's exit
    // status, after the answer went to `out` or `err`.
    std::optional<int> Read(const QStringList& arguments, qsizetype maxArguments, std::ostream& out,
                            std::ostream& err);

private:
    // The parser's help, its usage line naming the program by `Name`.
    QString HelpText() const;

    QString Name;
    QCommandLineParser Options;
    QCommandLineOption Help;
    QCommandLineOption Version;
};

} // namespace numbora
