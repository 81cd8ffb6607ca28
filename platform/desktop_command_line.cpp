#include "platform/desktop_command_line.h"

#include <QCoreApplication>

namespace numbora {

QString ProgramVersion() {
    return QStringLiteral(NUMBORA_VERSION);
}

TDesktopCommandLine::TDesktopCommandLine(const QString& name, const QString& summary)
    : Name(name), Help({QStringLiteral("h"), QStringLiteral("help")},
                       QStringLiteral("Show this help and exit.")),
      Version({QStringLiteral("v"), QStringLiteral("version")},
              QStringLiteral("Show the version and exit.")) {
    // Qt's own --help-all would list the window system's options, which these programs do
    // not take on the command line: the environment chooses the display.
    Options.setApplicationDescription(summary);
    Options.addOption(Help);
    Options.addOption(Version);
}

QString TDesktopCommandLine::HelpText() const {
    // Qt names the program in the usage line by the path it was started with; the usage
    // names it as its manual page does.
    QString text = Options.helpText();
    const QString started =
        QCoreApplication::instance() != nullptr && !QCoreApplication::arguments().isEmpty()
            ? QCoreApplication::arguments().constFirst()
            : QStringLiteral("<executable_name>");
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage + started + QLatin1Char(' '))) {
        text.replace(usage.size(), started.size(), Name);
    }
    return text;
}

std::optional<int> TDesktopCommandLine::Read(const QStringList& arguments, qsizetype maxArguments,
                                             std::ostream& out, std::ostream& err) {
    const bool parsed = Options.parse(arguments);
    if (parsed && Options.isSet(Help)) {
        out << HelpText().toStdString();
        return 0;
    }
    if (parsed && Options.isSet(Version)) {
        out << (Name + QLatin1Char(' ') + ProgramVersion()).toStdString() << '\n';
        return 0;
    }
    QString problem;
    if (!parsed) {
        problem = Options.errorText();
    } else if (Options.positionalArguments().size() > maxArguments) {
        problem = QStringLiteral("Too many arguments: %1.")
                      .arg(Options.positionalArguments().mid(maxArguments).join(QLatin1Char(' ')));
    } else {
        return std::nullopt;
    }
    err << (Name + QStringLiteral(": ") + problem).toStdString() << "\n\n"
        << HelpText().toStdString();
    return 2;
}

} // namespace numbora
