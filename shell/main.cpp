// Numbora: the lottery helper. The command line is not read.

#include "shell/numbora_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    numbora::TNumboraApp numbora(application);
    return numbora.Run();
}
