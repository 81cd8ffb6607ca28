/*
 * Shows help pages from Qt resources in a text browser and manages one shared viewer window. Page
 * lookups and the context table both go through PagesDir, so UseHelpBundle redirects them
 * together; a page already displayed stays until the next one is requested. The Help commands
 * obtain the shared window from TheViewer, select a page and then present it.
 */
#include "platform/help/help_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

namespace numbora {
namespace {

// Where the pages are: those built into the program, or those of a help bundle.
QString PagesDir = QStringLiteral(":/help/");
const QString BundleRoot = QStringLiteral("/bundle");
const QString ContentsPage = QStringLiteral("contents.html");
const QString UsingHelpPage = QStringLiteral("using_help.html");

// Becomes null by itself when the window is deleted, by closing or by HelpQuit, so the next
// command creates a new one.
QPointer<THelpViewer> Viewer;

THelpViewer& TheViewer() {
    if (Viewer == nullptr) {
        // A function static, so the routine is registered once however often the viewer is closed
        // and recreated.
        static const bool cleanUp = [] {
            // The viewer must go before the application does.
            qAddPostRoutine(HelpQuit);
            return true;
        }();
        (void)cleanUp;
        Viewer = new THelpViewer;
        // Set here and not in the constructor, because only a viewer made with new may delete
        // itself; one on the stack must not.
        Viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *Viewer;
}

} // namespace

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), Pages(new QTextBrowser(this)),
      Back(new QPushButton(tr("&Back"), this)), Contents(new QPushButton(tr("&Contents"), this)) {
    setWindowTitle(QStringLiteral("Numbora Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Contents);
    buttons->addWidget(Back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Pages);
    Pages->setOpenExternalLinks(true);
    Back->setEnabled(false);
    connect(Pages, &QTextBrowser::backwardAvailable, Back, &QPushButton::setEnabled);
    connect(Back, &QPushButton::clicked, Pages, &QTextBrowser::backward);
    connect(Contents, &QPushButton::clicked, this, &THelpViewer::ShowContents);
    resize(640, 480);
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::ShowPage(const QString& page) {
    if (QFile::exists(PagesDir + page)) {
        // QFile takes ":/help/contents.html", while the browser needs a URL; prefixing "qrc" gives
        // "qrc:/help/contents.html".
        Pages->setSource(QUrl(QStringLiteral("qrc") + PagesDir + page));
    } else {
        Pages->setPlainText(tr("The help page %1 is not available.").arg(page));
    }
}

void THelpViewer::ShowContents() {
    ShowPage(ContentsPage);
}

bool THelpViewer::ShowContext(int context) {
    const std::optional<QString> page = PageForContext(context);
    // Empty for an unlisted number and also when contexts.txt cannot be opened.
    if (!page) {
        ShowContents();
        return false;
    }
    ShowPage(*page);
    return true;
}

void THelpViewer::ShowHelpOnHelp() {
    ShowPage(UsingHelpPage);
}

QUrl THelpViewer::CurrentPage() const {
    return Pages->source();
}

std::optional<QString> THelpViewer::PageForContext(int context) {
    QFile file(PagesDir + QStringLiteral("contexts.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList fields =
            lines.readLine().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        // toInt gives 0 for text that is no number, so without isNumber a line starting with a
        // word would match context 0. The first matching line wins.
        if (fields.size() >= 2 && fields[0].toInt(&isNumber) == context && isNumber) {
            return fields[1];
        }
    }
    return std::nullopt;
}

void THelpViewer::Present() {
    show();
    raise();
    activateWindow();
}

bool UseHelpBundle(const QString& path) {
    // Gives ":/bundle/help/". The separate root keeps the bundle's pages from mixing with the
    // built-in ones under ":/help/".
    const QString dir = QStringLiteral(":") + BundleRoot + QStringLiteral("/help/");
    if (PagesDir == dir) {
        return false; // one bundle per run
    }
    if (!QResource::registerResource(path, BundleRoot)) {
        return false;
    }
    // A valid resource file without a contents page is unregistered again, and PagesDir still
    // names the old pages, so another file can be tried.
    if (!QFile::exists(dir + ContentsPage)) {
        QResource::unregisterResource(path, BundleRoot);
        return false;
    }
    PagesDir = dir;
    return true;
}

void HelpContents(QWidget*) {
    THelpViewer& viewer = TheViewer();
    viewer.ShowContents();
    viewer.Present();
}

void HelpContext(QWidget*, int context) {
    THelpViewer& viewer = TheViewer();
    // The result can be ignored, since an unknown number has already brought up the contents.
    viewer.ShowContext(context);
    viewer.Present();
}

void HelpOnHelp(QWidget*) {
    THelpViewer& viewer = TheViewer();
    viewer.ShowHelpOnHelp();
    viewer.Present();
}

void HelpQuit() {
    // Deleting null does nothing, so this also works at application exit after the user has closed
    // the window.
    delete Viewer.data();
}

THelpViewer* OpenHelpViewer() {
    return Viewer.data();
}

} // namespace numbora
