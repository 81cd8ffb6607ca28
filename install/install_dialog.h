#pragma once

// The installation dialog (template 10000): the directory to install to, Install and Cancel.
// Install runs the installation: the directory is prepared, the log started, every file of the
// table expanded into place, the desktop-menu group made, and one summary box ends it.

#include "widgets/dialog_plus.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLineEdit;

namespace numbora {

class TStatusDialog;
enum class TIcon;
enum class TButtons;
enum class TAnswer;

class TInstallDialog : public TDialogPlus {
    Q_OBJECT

public:
    static constexpr int ControlPath = 10003;
    static constexpr int PathLength = 80; // characters the path box takes

    // `parent` is the background window, which owns the message boxes.
    explicit TInstallDialog(QWidget* parent);
    ~TInstallDialog() override;

    // Where the disk's files are looked for, in this order: the installer program's own
    // directory, then the current directory.
    void SetSourceDirectories(const QStringList& directories) { SourceDirectories = directories; }
    const QStringList& GetSourceDirectories() const { return SourceDirectories; }

    // The user's home followed by "/NUMBORA".
    static QString DefaultInstallPath();
    // %W%: the user's desktop data directory ($XDG_DATA_HOME, or ~/.local/share).
    static QString DesktopDataDirectory();
    // The full form of a typed path: "~" is the home directory, a relative path is taken from
    // the current directory, "." and ".." are resolved; the letter case stays as typed.
    static QString FullPath(const QString& typed);
    // The desktop menu's commands carry a path in quotes and brackets and on one line: a path
    // with a double quote, ")", "]" or a line break cannot be carried.
    static bool PathCanBeCarried(const QString& path);

    // The Install button.
    void RunInstallation();
    bool PrepareDirectory();
    void InstallFile(const QString& source, const QString& destination, QChar mode,
                     unsigned permissions);
    bool CopyExpanded(const QString& source, const QString& destination, unsigned permissions);

    QLineEdit* GetPathEdit() const { return PathEdit; }
    const QString& GetInstallPath() const { return InstallPath; }
    bool GetSucceeded() const { return Succeeded; }
    TStatusDialog* GetStatus() const { return Status.get(); }

    // The desktop-menu items: the program, and the help viewer on the help bundle.
    static const QString ProgramCommandLine;
    static const QString HelpCommandLine;

protected:
    void SetupWindow() override;
    void Command(int id) override;

private:
    TAnswer Report(TIcon icon, TButtons buttons, const QString& text);
    QString FindSource(const QString& name) const;
    void CreateMenuGroup();

    QLineEdit* PathEdit;
    QString InstallPath;
    QString WindowsDirectory;
    bool Succeeded = true;
    std::unique_ptr<TStatusDialog> Status;
    QStringList SourceDirectories;
};

} // namespace numbora
