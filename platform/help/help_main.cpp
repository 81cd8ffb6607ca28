// numbora-help: the program's help viewer on its own, for the desktop menu's help item.
//   numbora-help [<help bundle>] [<context number> | --using]
// The help bundle is the installed help file (NUMBORA.HLP); without one it shows the pages
// built into it. Without a topic it opens the contents; with a context number that topic;
// with "--using" the page on how to use help.

#include "platform/app_setup.h"
#include "platform/help/help_viewer.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    numbora::SetUpApplication(app);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    bool isNumber = false;
    if (!arguments.isEmpty() && arguments.first() != QLatin1String("--using")) {
        arguments.first().toInt(&isNumber);
        if (!isNumber) {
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
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--using")) {
        viewer.ShowHelpOnHelp();
    } else if (!arguments.isEmpty() && isNumber) {
        viewer.ShowContext(context);
    } else {
        viewer.ShowContents();
    }
    viewer.show();
    return QApplication::exec();
}
