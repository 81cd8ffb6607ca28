// numbora-help: the program's help viewer on its own, for the desktop menu's help item.
//   numbora-help [--using] [<help bundle>] [<context number>]
// The help bundle is the installed help file (NUMBORA.HLP); without one it shows the pages
// built into it. Without a topic it opens the contents; with a context number that topic;
// with --using the page on how to use help.

#include "platform/app_setup.h"
#include "platform/desktop_command_line.h"
#include "platform/help/help_viewer.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    QStringList arguments;
    bool helpOnHelp = false;
    {
        // Read before the window system is opened: --help, --version and a refused command
        // line answer without a display.
        const QCoreApplication reader(argc, argv);
        numbora::TDesktopCommandLine commandLine(QStringLiteral("numbora-help"),
                                                 QStringLiteral("The help viewer of Numbora."));
        const QCommandLineOption usingHelp(QStringLiteral("using"),
                                           QStringLiteral("Open the page on how to use help."));
        QCommandLineParser& parser = commandLine.Parser();
        parser.addOption(usingHelp);
        parser.addPositionalArgument(QStringLiteral("BUNDLE"),
                                     QStringLiteral("The help file to show (NUMBORA.HLP)."),
                                     QStringLiteral("[BUNDLE]"));
        parser.addPositionalArgument(QStringLiteral("CONTEXT"),
                                     QStringLiteral("The context number of the topic to open."),
                                     QStringLiteral("[CONTEXT]"));
        if (const std::optional<int> status =
                commandLine.Read(QCoreApplication::arguments(), 2, std::cout, std::cerr)) {
            return *status;
        }
        arguments = parser.positionalArguments();
        helpOnHelp = parser.isSet(usingHelp);
    }

    QApplication app(argc, argv);
    numbora::SetUpApplication(app);
    // One argument is the bundle unless it is a number; two are the bundle and the number.
    bool isNumber = false;
    if (!arguments.isEmpty()) {
        arguments.first().toInt(&isNumber);
        if (!isNumber || arguments.size() > 1) {
            const QString bundle = arguments.takeFirst();
            if (!numbora::UseHelpBundle(bundle)) {
                QMessageBox::critical(
                    nullptr, QStringLiteral("Numbora Help"),
                    QStringLiteral("Unable to open the help file %1.").arg(bundle));
                return 1;
            }
        }
    }
    numbora::THelpViewer viewer;
    const int context = arguments.isEmpty() ? 0 : arguments.first().toInt(&isNumber);
    if (helpOnHelp) {
        viewer.ShowHelpOnHelp();
    } else if (!arguments.isEmpty() && isNumber) {
        viewer.ShowContext(context);
    } else {
        viewer.ShowContents();
    }
    viewer.show();
    return QApplication::exec();
}
