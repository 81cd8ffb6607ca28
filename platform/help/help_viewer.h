#pragma once

// The help viewer: a window with the help pages (":/help/...") in a QTextBrowser, with Back
// and Contents buttons. Context numbers map to pages through ":/help/contexts.txt" (lines
// "<number> <page>"). The program keeps one viewer, opened by the help commands and closed by
// HelpQuit; the standalone `numbora-help` shows the same window, on the pages built into it
// or on those of an installed help bundle (UseHelpBundle).

#include <QUrl>
#include <QWidget>
#include <optional>

class QTextBrowser;
class QPushButton;

namespace numbora {

class THelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* parent = nullptr);
    ~THelpViewer() override;

    void ShowContents();                // ":/help/contents.html"
    bool ShowContext(int context);      // false (and the contents) for an unknown number
    void ShowHelpOnHelp();              // ":/help/using_help.html"
    void ShowPage(const QString& page); // a page name such as "topics.html"

    QUrl CurrentPage() const;
    QTextBrowser* Browser() const { return Pages; }
    QPushButton* BackButton() const { return Back; }
    QPushButton* ContentsButton() const { return Contents; }

    // The page of a context number from ":/help/contexts.txt", or nothing.
    static std::optional<QString> PageForContext(int context);

    // Shows the window and brings it to the front.
    void Present();

private:
    QTextBrowser* Pages;
    QPushButton* Back;
    QPushButton* Contents;
};

// Makes every viewer show the pages of the help bundle `path` (a Qt binary resource file with
// the pages under "/help", as the build makes it for the installation disk) instead of those
// built into the program. False, and nothing changed, when the file is not such a bundle.
bool UseHelpBundle(const QString& path);

// The program's viewer, created on first use and raised each time. `owner` is the window
// that asks (the viewer is its own top-level window and does not close with it).
void HelpContents(QWidget* owner);
void HelpContext(QWidget* owner, int context);
void HelpOnHelp(QWidget* owner);
// Closes the viewer if it is open.
void HelpQuit();
// The viewer now open, or null.
THelpViewer* OpenHelpViewer();

} // namespace numbora
