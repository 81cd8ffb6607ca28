// numbora-help: the program's help viewer on its own, for the desktop menu's help item.
// Without arguments it opens the contents; with a context number that topic; with
// "--using" the page on how to use help.

#include "platform/app_setup.h"
#include "platform/help_viewer.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    numbora::SetUpApplication(app);
    numbora::THelpViewer viewer;
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int context = arguments.size() > 1 ? arguments[1].toInt(&isNumber) : 0;
    if (arguments.size() > 1 && arguments[1] == QLatin1String("--using")) {
        viewer.ShowHelpOnHelp();
    } else if (isNumber) {
        viewer.ShowContext(context);
    } else {
        viewer.ShowContents();
    }
    viewer.show();
    return QApplication::exec();
}
