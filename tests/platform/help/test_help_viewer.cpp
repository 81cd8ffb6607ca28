// The help viewer: contents, a context number, help on help, back, and quit.

#include "platform/help/help_viewer.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace numbora {
namespace {

// The whole address is compared, so this holds only while the viewer reads the built-in pages.
// Once UseHelpBundle has taken a bundle, they are found under qrc:/bundle/help/ instead.
bool Shows(const THelpViewer& viewer, const char* page) {
    return viewer.CurrentPage() == QUrl(QStringLiteral("qrc:/help/") + QLatin1String(page));
}

// PageForContext reports an unknown number as no value. ShowContext turns that into false but
// still shows a page, so its result tells whether the topic was found, not whether something is on
// view.
TEST(HelpViewer, ContextNumbersLeadToTheirPages) {
    EXPECT_EQ(THelpViewer::PageForContext(1),
              std::optional<QString>(QStringLiteral("topics.html")));
    EXPECT_EQ(THelpViewer::PageForContext(4711), std::nullopt);
    EXPECT_EQ(THelpViewer::PageForContext(-1), std::nullopt);

    THelpViewer viewer;
    EXPECT_TRUE(viewer.ShowContext(1));
    EXPECT_TRUE(Shows(viewer, "topics.html"));
    // An unknown number shows the contents instead.
    EXPECT_FALSE(viewer.ShowContext(4711));
    EXPECT_TRUE(Shows(viewer, "contents.html"));
    EXPECT_FALSE(viewer.Browser()->toPlainText().isEmpty());
}

TEST(HelpViewer, BackReturnsAndContentsGoesHome) {
    THelpViewer viewer;
    viewer.ShowContents();
    // The contents are the first page of this viewer, so there is nothing to go back to yet.
    EXPECT_FALSE(viewer.BackButton()->isEnabled());
    viewer.ShowHelpOnHelp();
    EXPECT_TRUE(Shows(viewer, "using_help.html"));
    ASSERT_TRUE(viewer.BackButton()->isEnabled());
    viewer.BackButton()->click();
    EXPECT_TRUE(Shows(viewer, "contents.html"));
    // Leaves the contents first; otherwise the click on the button would prove nothing.
    viewer.ShowContext(1);
    viewer.ContentsButton()->click();
    EXPECT_TRUE(Shows(viewer, "contents.html"));
    viewer.ShowPage(QStringLiteral("no_such_page.html"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("not available")));
}

// The free Help functions share one viewer for the whole program. The first request creates it,
// later ones change its page, and OpenHelpViewer gives null while there is none.
TEST(HelpViewer, TheProgramsViewerOpensOnceAndQuitClosesIt) {
    QWidget owner;
    EXPECT_EQ(OpenHelpViewer(), nullptr);
    HelpContents(&owner);
    THelpViewer* viewer = OpenHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(Shows(*viewer, "contents.html"));
    HelpContext(&owner, 1);
    // The same pointer means that the open window was used again and no second one was made.
    EXPECT_EQ(OpenHelpViewer(), viewer);
    EXPECT_TRUE(Shows(*viewer, "topics.html"));
    HelpOnHelp(&owner);
    EXPECT_TRUE(Shows(*viewer, "using_help.html"));
    HelpQuit();
    EXPECT_EQ(OpenHelpViewer(), nullptr);
    HelpQuit(); // quitting twice is harmless
    // Closing the window by hand also ends it.
    HelpContents(&owner);
    OpenHelpViewer()->close();
    // After a close by hand the pointer may be cleared only when the event loop has run, so the
    // check is repeated for a while. HelpQuit above has to clear it at once.
    QTRY_COMPARE(OpenHelpViewer(), nullptr);
}

} // namespace
} // namespace numbora
