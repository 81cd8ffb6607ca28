// Install: puts Numbora into a directory of the user's choice. The command line is not read.

#include "install/install_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    numbora::TInstallApp install(application);
    return install.Run();
}
