// The main() of the widget tests: a real QApplication (on the offscreen platform), then
// every GoogleTest case. The user's own configuration folder is never read or written: a
// program started without a NUMBORA.INI in its directory keeps its settings in a folder
// of the run's own.

#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const numbora::test::TTempDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.Dir().c_str());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
