// The text helpers of the installation: macros, full paths, and what the menu can carry.

#include "install/install_dialog.h"
#include "install/install_log.h"
#include "install/macros.h"
#include "install/progman.h"
#include "tests/install/install_fixture.h"

#include <gtest/gtest.h>

namespace numbora::test {
namespace {

TEST(ExpandMacro, ReplacesEveryOccurrenceInOnePass) {
    struct TCase {
        const char* Text;
        const char* Macro;
        const char* Value;
        const char* Expanded;
    };
    // The two cases with a spare percent sign show the search from left to right. In "%P%%" the
    // match at 0 takes three characters and leaves "%". In "%%P%" the text at 0 is "%%P", which
    // does not match, so the "%" stays and the match at 1 is replaced.
    const TCase cases[] = {
        {"%P%/numbora", "%P%", "/home/u/NUMBORA", "/home/u/NUMBORA/numbora"},
        {"%P%/a %P%/b", "%P%", "/x", "/x/a /x/b"},
        {"no macro here", "%P%", "/x", "no macro here"},
        {"%P%/numbora", "", "/x", "%P%/numbora"},    // an empty macro
        {"%P%", "%P%", "%P%%P%", "%P%%P%"},          // the value is not searched again
        {"%p%/numbora", "%P%", "/x", "%p%/numbora"}, // case-sensitive
        {"%P%%", "%P%", "/x", "/x%"},
        {"%%P%", "%P%", "/x", "%/x"},
        {"", "%P%", "/x", ""},
        {"[AddItem(\"%E%\",\"%N%\")]", "%E%", "%W%/run %P%", "[AddItem(\"%W%/run %P%\",\"%N%\")]"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        QString text = QString::fromLatin1(c.Text);
        ExpandMacro(text, QString::fromLatin1(c.Macro), QString::fromLatin1(c.Value));
        EXPECT_EQ(text, QString::fromLatin1(c.Expanded));
    }
    // A later call replaces its macro inside the values of an earlier one.
    QString help = QStringLiteral("[AddItem(\"%E%\",\"%N%\")]");
    ExpandMacro(help, QStringLiteral("%E%"), QStringLiteral("%W%/help %P%/NUMBORA.HLP"));
    ExpandMacro(help, QStringLiteral("%N%"), QStringLiteral("Numbora Help"));
    // "%P%" and "%W%" enter the text only with the value of "%E%". Expanded before it, they would
    // find nothing and stay in the result.
    ExpandMacro(help, QStringLiteral("%P%"), QStringLiteral("/n"));
    ExpandMacro(help, QStringLiteral("%W%"), QStringLiteral("/w"));
    EXPECT_EQ(help, QStringLiteral("[AddItem(\"/w/help /n/NUMBORA.HLP\",\"Numbora Help\")]"));

    // Several at once never search a value for another macro.
    QString path = QStringLiteral("%P%/x %W%/y");
    // Each value holds the other's macro. Two ExpandMacro calls, "%P%" and then "%W%", would give
    // "/home//data/%P%/x /data/%P%/y" instead.
    ExpandMacros(path, {{QStringLiteral("%P%"), QStringLiteral("/home/%W%")},
                        {QStringLiteral("%W%"), QStringLiteral("/data/%P%")}});
    EXPECT_EQ(path, QStringLiteral("/home/%W%/x /data/%P%/y"));
}

TEST(InstallPaths, AreMadeFullAndCheckedForWhatTheMenuCarries) {
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    EXPECT_EQ(TInstallDialog::FullPath(QStringLiteral("~")), home);
    EXPECT_EQ(TInstallDialog::FullPath(QStringLiteral("~/Lotto/")),
              home + QStringLiteral("/Lotto"));
    // Only "~" alone or before a slash stands for the home directory. Here it is part of an
    // ordinary relative name.
    EXPECT_EQ(TInstallDialog::FullPath(QStringLiteral("~other")),
              current + QStringLiteral("/~other"));
    // The double slash shrinks to one, "." disappears and "b/.." cancels out, while the case of
    // the letters is kept.
    EXPECT_EQ(TInstallDialog::FullPath(QStringLiteral("/opt//a/./b/../NumBora")),
              QStringLiteral("/opt/a/NumBora"));
    // Nothing is left of the relative part, and the result is the current directory without a
    // slash at its end.
    EXPECT_EQ(TInstallDialog::FullPath(QStringLiteral("x/..")), current);

    // Opening brackets and even the text of a macro are accepted; the closing brackets are refused
    // below.
    for (const char* path : {"/home/u/My Lotto", "/home/u/it's", "/home/u/$HOME", "/home/u/100%",
                             "/home/u/a;b&c", "/home/u/(1", "/home/u/[1", "/home/u/%P%"}) {
        EXPECT_TRUE(TInstallDialog::PathCanBeCarried(QString::fromLatin1(path))) << path;
    }
    // The double quote, ")" and "]" close the parts of a command such as [AddItem("...","...")],
    // so a path that holds one could end its command early. Line breaks are refused too.
    for (const char* path : {"/home/u/\"", "/home/u/1)", "/home/u/1]", "/home/u/a\nb", "/a\rb"}) {
        EXPECT_FALSE(TInstallDialog::PathCanBeCarried(QString::fromLatin1(path))) << path;
    }
    // Words are quoted only where a shell would read them otherwise.
    EXPECT_EQ(ShellQuoted(QStringLiteral("/home/u/NUMBORA/numbora")),
              QStringLiteral("/home/u/NUMBORA/numbora"));
    EXPECT_EQ(ShellQuoted(QStringLiteral("/home/u/100%_@+=:,.-")),
              QStringLiteral("/home/u/100%_@+=:,.-"));
    // A single quote cannot stand inside single quotes. The quoted text is closed, the quote is
    // added behind a backslash, and a new quoted text is opened, so it's becomes 'it'\''s'.
    EXPECT_EQ(ShellQuoted(QStringLiteral("/home/it's $x")), QStringLiteral("'/home/it'\\''s $x'"));
    EXPECT_EQ(ShellQuoted(QStringLiteral("/a;b&c")), QStringLiteral("'/a;b&c'"));
    // Without the pair of quotes an empty word would vanish from the command line and the words
    // after it would move up.
    EXPECT_EQ(ShellQuoted(QString()), QStringLiteral("''"));
}

TEST(InstallPaths, TheDesktopDataDirectoryFollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The slash at the end is dropped, so that a name can be appended with a slash of its own.
    qputenv("XDG_DATA_HOME", "/data/u/");
    EXPECT_EQ(TInstallDialog::DesktopDataDirectory(), QStringLiteral("/data/u"));
    // The XDG rules accept absolute paths only; a relative one counts as if the variable were not
    // set.
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(TInstallDialog::DesktopDataDirectory(),
              QDir::homePath() + QStringLiteral("/.local/share"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(TInstallDialog::DesktopDataDirectory(),
              QDir::homePath() + QStringLiteral("/.local/share"));
    // The variable is unset at this point, so only a value that was there before has to be put
    // back.
    if (!saved.isEmpty()) {
        qputenv("XDG_DATA_HOME", saved);
    }
}

TEST(WriteLog, StartsANamedLogEmptyAndAppendsEachLineWithCrLf) {
    const TTempDir dir;
    const QString log = QtPath(dir, QStringLiteral("install.log"));
    WriteAll(log, "an old log\r\n");
    // A call with a path begins a new log and makes it the current one. A call without a path adds
    // to the log named last, so the naming call has to come first.
    WriteLog(QStringLiteral("[Numbora Installation]"), log);
    WriteLog(QStringLiteral("File=/x/numbora"));
    EXPECT_EQ(ReadAll(log), QByteArray("[Numbora Installation]\r\nFile=/x/numbora\r\n"));
    // A log that cannot be opened loses its lines without a word.
    WriteLog(QStringLiteral("[Numbora Installation]"), QtPath(dir, QStringLiteral("no/dir/log")));
    WriteLog(QStringLiteral("File=/x/numbora"));
    // The listing also shows that no missing directory is made for a log: "no" does not appear
    // beside install.log.
    EXPECT_EQ(Names(QtPath(dir)), QStringList{QStringLiteral("install.log")});
}

// Each line replaces the log through a temporary file: a link put at its name between two
// lines is replaced, and the file it points to stays as it was.
TEST(WriteLog, ALinkAtTheLogsNameIsReplacedNeverWrittenThrough) {
    const TTempDir dir;
    const QString log = QtPath(dir, QStringLiteral("install.log"));
    const QString outside = QtPath(dir, QStringLiteral("outside"));
    WriteAll(outside, "precious\n");
    ASSERT_TRUE(QFile::link(outside, log));
    WriteLog(QStringLiteral("[Numbora Installation]"), log);
    EXPECT_FALSE(QFileInfo(log).isSymLink());
    // The link is now put in place when the log has already begun, which tests the appending call
    // as the first half tested the naming call.
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QFile::link(outside, log));
    WriteLog(QStringLiteral("File=/x/numbora"));
    EXPECT_FALSE(QFileInfo(log).isSymLink());
    // The first line is there although the file that held it was removed. The lines written so far
    // are therefore kept apart from the file and written again with each new one.
    EXPECT_EQ(ReadAll(log), QByteArray("[Numbora Installation]\r\nFile=/x/numbora\r\n"));
    EXPECT_EQ(ReadAll(outside), QByteArray("precious\n"));
    EXPECT_EQ(Names(QtPath(dir)),
              (QStringList{QStringLiteral("install.log"), QStringLiteral("outside")}));
}

} // namespace
} // namespace numbora::test
