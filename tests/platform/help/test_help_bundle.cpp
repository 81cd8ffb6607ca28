// The installed help is a file: the help bundle that the build makes holds every page and
// picture of the built-in help, and the viewer shows it from there once it is opened.

#include "platform/help/help_viewer.h"
#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace numbora {
namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HelpBundle, OnlyARealBundleIsTakenAndThenTheViewerReadsFromIt) {
    const test::TTempDir scratch;
    const QString notABundle = test::QtPath(scratch, QStringLiteral("NUMBORA.HLP"));
    QFile text(notABundle);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("[Numbora]\r\n");
    text.close();
    EXPECT_FALSE(UseHelpBundle(notABundle));
    EXPECT_FALSE(UseHelpBundle(test::QtPath(scratch, QStringLiteral("missing.hlp"))));
    {
        THelpViewer viewer;
        viewer.ShowContents();
        EXPECT_EQ(viewer.CurrentPage(), QUrl(QStringLiteral("qrc:/help/contents.html")));
    }

    ASSERT_TRUE(UseHelpBundle(QStringLiteral(NUMBORA_HELP_BUNDLE)));
    // Every built-in page is in the bundle, byte for byte.
    int pages = 0;
    QDirIterator builtIn(QStringLiteral(":/help"));
    while (builtIn.hasNext()) {
        const QString path = builtIn.next();
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(Contents(QStringLiteral(":/bundle") + path.mid(1)), Contents(path));
        ++pages;
    }
    EXPECT_GT(pages, 5);

    THelpViewer viewer;
    viewer.ShowContents();
    EXPECT_EQ(viewer.CurrentPage(), QUrl(QStringLiteral("qrc:/bundle/help/contents.html")));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Numbora Help Contents")));
    const QVariant picture = viewer.Browser()->document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/bundle/art/10004.png")));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(viewer.ShowContext(1));
    EXPECT_EQ(viewer.CurrentPage(), QUrl(QStringLiteral("qrc:/bundle/help/topics.html")));
}

} // namespace
} // namespace numbora
