// The help document as the help viewer reads it: every link leads somewhere, the context table
// names real pages, every page can be reached from the contents, and every menu command is
// explained under the name the menu gives it.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>

namespace {

// A page that cannot be opened comes back as an empty string, so callers see a page without links
// or text, not an error.
QString ReadHelp(const QString& name) {
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Bare file names of the pages directly in the help folder; the style sheet, pictures and context
// table are left out.
QStringList HelpPages() {
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// A link target split so that Path can go straight to QFile and Anchor can be searched for in the
// text.
struct TLink {
    QString Path;   // resource path of the target, e.g. ":/help/topics.html"
    QString Anchor; // empty when the link names a whole page
};

// The links and pictures of a page, resolved against the page's own place.
std::vector<TLink> LinksOf(const QString& page) {
    // Only double-quoted values are matched, so a page must write its links that way for them to
    // be checked.
    static const QRegularExpression pattern(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    // The base includes the page name, so a bare "#top" in topics.html resolves to topics.html
    // itself with anchor "top".
    const QUrl base(QStringLiteral("qrc:/help/") + page);
    std::vector<TLink> links;
    for (const auto& match : pattern.globalMatch(ReadHelp(page))) {
        const QUrl target = base.resolved(QUrl(match.captured(1)));
        // Web and mail addresses keep their own scheme and are skipped; only targets inside the
        // resources can be checked here.
        if (target.scheme() != QStringLiteral("qrc")) {
            continue;
        }
        // QFile wants ":/help/x.html" where the URL says "qrc:/help/x.html", so the path gets a
        // colon in front.
        links.push_back({QStringLiteral(":") + target.path(), target.fragment()});
    }
    return links;
}

TEST(Help, EveryLinkAndPictureExists) {
    // The pages asked for by name keep an empty listing from passing, since the loop below would
    // then check nothing.
    const QStringList pages = HelpPages();
    ASSERT_TRUE(pages.contains(QStringLiteral("contents.html")));
    ASSERT_TRUE(pages.contains(QStringLiteral("topics.html")));
    ASSERT_TRUE(pages.contains(QStringLiteral("using_help.html")));
    for (const QString& page : pages) {
        for (const TLink& link : LinksOf(page)) {
            SCOPED_TRACE(
                (page + QStringLiteral(" -> ") + link.Path + QStringLiteral("#") + link.Anchor)
                    .toStdString());
            ASSERT_TRUE(QFile::exists(link.Path));
            if (!link.Anchor.isEmpty()) {
                QFile target(link.Path);
                ASSERT_TRUE(target.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(target.readAll());
                // An anchor has to be written as a name attribute in the target; an id alone does
                // not satisfy this.
                EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(link.Anchor)));
            }
        }
    }
}

// The pages share one style sheet, which the viewer loads from beside them.
TEST(Help, PagesAreStyledByTheSharedStyleSheet) {
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/contents.html")));
    // Without this flag a document that failed to load, or has no top heading, would pass with no
    // colour compared.
    bool heading = false;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            heading = true;
            EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(),
                      QColor("#1a3a8a"));
        }
    }
    EXPECT_TRUE(heading);
}

// Walks the links breadth first from the contents page; seen holds full resource paths, queue
// holds the bare names LinksOf takes.
TEST(Help, EveryPageIsReachableFromTheContents) {
    ASSERT_GT(LinksOf(QStringLiteral("contents.html")).size(), 10U);
    QSet<QString> seen{QStringLiteral(":/help/contents.html")};
    QStringList queue{QStringLiteral("contents.html")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        for (const TLink& link : LinksOf(page)) {
            if (link.Path.startsWith(QStringLiteral(":/help/")) && !seen.contains(link.Path)) {
                // Marking a target before it is read keeps pages that link to each other from
                // being queued again, so the walk ends.
                seen.insert(link.Path);
                // The prefix ":/help/" is 7 characters long: ":/help/topics.html" becomes
                // "topics.html".
                queue.append(link.Path.mid(7));
            }
        }
    }
    for (const QString& page : HelpPages()) {
        EXPECT_TRUE(seen.contains(QStringLiteral(":/help/") + page)) << page.toStdString();
    }
}

TEST(Help, ContextTableNamesExistingPages) {
    std::map<int, QString> contexts;
    for (const QString& line : ReadHelp(QStringLiteral("contexts.txt")).split(QLatin1Char('\n'))) {
        // Trimming also removes the CR that a CR LF line keeps after the split at LF.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        const QStringList fields = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), 2) << trimmed.toStdString();
        bool isNumber = false;
        const int context = fields[0].toInt(&isNumber);
        ASSERT_TRUE(isNumber) << trimmed.toStdString();
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + fields[1])) << trimmed.toStdString();
        // If a number is listed twice, the later line counts.
        contexts[context] = fields[1];
    }
    // A missing context 1 yields an empty name here and fails the comparison, so an empty table
    // cannot pass.
    EXPECT_EQ(contexts[1], QStringLiteral("topics.html"));
}

// The commands as the menu shows them, and the shortcuts it shows beside them.
const char* const MenuTexts[] = {
    "New Results File",
    "Open Results File...",
    "Save Results File",
    "Save Results File As...",
    "New Entries File",
    "Open Entries File...",
    "Save Entries File",
    "Save Entries File As...",
    "Exit",
    "Alt+F4",
    "Add Lottery Result...",
    "ctrl+A",
    "View Lottery Results...",
    "ctrl+V",
    "View Regular Entries...",
    "ctrl+E",
    "Table...",
    "ctrl+T",
    "Bar Chart...",
    "ctrl+B",
    "Calculation Mode",
    "Markov Chains",
    "Most Frequent",
    "Least Frequent",
    "Random",
    "Input Mode",
    "Card",
    "Dialog",
    "Output Mode",
    "Numbers",
    "Modify Weightings...",
    "ctrl+M",
    "New Random Numbers",
    "ctrl+R",
    "Auto-Save",
    "Include Bonus Numbers",
    "Win .WAV File...",
    "Contents",
    "F1",
    "Search for Help on...",
    "How to use Help",
    "About Numbora...",
};

TEST(Help, ExplainsEveryMenuCommandByItsMenuText) {
    QString all;
    for (const QString& page : HelpPages()) {
        QTextDocument document;
        document.setHtml(ReadHelp(page));
        // Plain text has tags removed and entities decoded, so markup inside a command's name does
        // not hide it. The line feed keeps a match from running across two pages.
        all += document.toPlainText() + QLatin1Char('\n');
    }
    for (const char* text : MenuTexts) {
        EXPECT_TRUE(all.contains(QString::fromLatin1(text))) << text;
    }
}

} // namespace
