/*
 * Runs the installation from the dialog where the user types a directory. OK leads to
 * RunInstallation, which settles the directory, starts the log, copies each row of the file table
 * and creates the menu group. The steps share InstallPath, WindowsDirectory, Status and Succeeded,
 * so their order matters: the two paths and the status dialog must be set before a file is
 * installed. A file that fails clears Succeeded and the run goes on with the next one.
 */
#include "install/install_dialog.h"

#include "install/file_table.h"
#include "install/install_log.h"
#include "install/install_resources.h"
#include "install/macros.h"
#include "install/progman.h"
#include "install/status_dialog.h"
#include "platform/lz_expand.h"
#include "platform/message_box.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <unistd.h>

namespace numbora {
namespace {

const QString MacroPath = QStringLiteral("%P%");
const QString MacroWindows = QStringLiteral("%W%");

// The test keeps the root directory right: "/" and "a" give "/a", not "//a".
QString Joined(const QString& directory, const QString& name) {
    return directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
}

} // namespace

// The macros stay unexpanded here; CreateMenuGroup hands these lines over as they are, to a
// TProgman that was given both directories.
const QString TInstallDialog::ProgramCommandLine = QStringLiteral("%P%/numbora");
const QString TInstallDialog::HelpCommandLine = QStringLiteral("%P%/numbora-help %P%/NUMBORA.HLP");

// SourceDirectories is searched in this order, so a file beside the program wins over one of the
// same name in the current directory. PathEdit can be null if the template has no such control,
// and its users test for that.
TInstallDialog::TInstallDialog(QWidget* parent)
    : TDialogPlus(parent, LoadInstallTemplate(DialogInstall), CentreWindow),
      PathEdit(ControlAs<QLineEdit>(ControlPath)), SourceDirectories{
                                                       QCoreApplication::applicationDirPath(),
                                                       QDir::currentPath()} {
    ShowInstallerIcons(*this);
    if (PathEdit != nullptr) {
        PathEdit->setMaxLength(PathLength);
    }
}

TInstallDialog::~TInstallDialog() = default;

QString TInstallDialog::DefaultInstallPath() {
    return Joined(QDir::homePath(), QStringLiteral("NUMBORA"));
}

QString TInstallDialog::DesktopDataDirectory() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The desktop's rules ignore a relative setting.
    if (!data.isEmpty() && QDir::isAbsolutePath(data)) {
        return QDir::cleanPath(data);
    }
    return Joined(QDir::homePath(), QStringLiteral(".local/share"));
}

// Makes the typed path absolute, since it is later used for the log, the files and the menu. "~/x"
// goes under the home directory, but "~x" is an ordinary relative name. Empty input gives the
// current directory, and "/opt/../srv/" becomes "/srv".
QString TInstallDialog::FullPath(const QString& typed) {
    QString path = typed;
    if (path == u'~' || path.startsWith(QStringLiteral("~/"))) {
        path = QDir::homePath() + path.mid(1);
    }
    if (QDir::isRelativePath(path)) {
        path = Joined(QDir::currentPath(), path);
    }
    return QDir::cleanPath(path);
}

// ParseProgmanCommands ends a quoted argument at the next double quote and refuses a text with a
// line break, so a path holding either cannot travel in a command string.
bool TInstallDialog::PathCanBeCarried(const QString& path) {
    for (const QChar c : path) {
        // A desktop entry's Exec line may not name a program whose path holds "=".
        if (c == u'"' || c == u')' || c == u']' || c == u'=' || c == u'\n' || c == u'\r') {
            return false;
        }
    }
    return true;
}

void TInstallDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (PathEdit != nullptr) {
        const QString path = DefaultInstallPath();
        // The proposal itself is never cut: a cut path would name another directory.
        PathEdit->setMaxLength(std::max<int>(PathLength, static_cast<int>(path.size())));
        // The limit has to be raised before this call, because QLineEdit cuts a text longer than
        // its maximum length.
        PathEdit->setText(path);
        // As the edit control that has the first focus: the proposal is selected, so a typed
        // path replaces it.
        PathEdit->setFocus(Qt::OtherFocusReason);
        PathEdit->selectAll();
    }
}

void TInstallDialog::Command(int id) {
    if (id == IdOk) {
        RunInstallation();
    } else {
        TDialogPlus::Command(id);
    }
}

// Shows a box and returns the button chosen. The beep comes first because the call that shows the
// box waits for the answer.
TAnswer TInstallDialog::Report(TIcon icon, TButtons buttons, const QString& text) {
    // The boxes belong to the background window, which has no title.
    const TWindowHandle owner = WindowHandle(parentWidget() != nullptr ? parentWidget() : this);
    MessageBeep(icon);
    return MessageBox(owner, text.toStdString(), std::string(), icon, buttons);
}

void TInstallDialog::RunInstallation() {
    // Reset for each attempt: PrepareDirectory returns this flag, so a false left by an earlier
    // refused path would turn down a good one as well.
    Succeeded = true;
    InstallPath = PathEdit != nullptr ? PathEdit->text() : QString();
    if (!PrepareDirectory()) {
        return; // the dialog stays open for another path
    }
    // The path keeps its letter case: another case names another directory here.
    WriteLog(QStringLiteral("[Numbora Installation]"),
             Joined(InstallPath, QStringLiteral("install.log")));
    // Needed from here on: InstallFile puts it in place of %W%, and CreateMenuGroup passes it to
    // TProgman.
    WindowsDirectory = DesktopDataDirectory();

    // InstallFile and CreateMenuGroup use Status without a test, so it must exist before the first
    // row and last until the group is done.
    Status = std::make_unique<TStatusDialog>(this);
    hide();
    Status->Present();
    for (const TInstallFileRow& row : InstallFileTable()) {
        InstallFile(row.Source, row.Destination, row.Replace, row.Permissions);
    }
    CreateMenuGroup();
    // The status dialog goes before the closing box appears. The TProgman that was given it has
    // already been destroyed at the end of CreateMenuGroup.
    Status.reset();

    if (Succeeded) {
        Report(TIcon::Information, TButtons::Ok, QStringLiteral("Installation successful."));
    } else {
        Report(TIcon::Stop, TButtons::Ok, QStringLiteral("Installation completed with errors."));
    }
    // The dialog closes with IdOk after errors too; a refused directory is the one case that
    // leaves it open.
    CloseWindow(IdOk);
}

// Adds the items between connecting and disconnecting, the group first. A failed connection is
// reported but leaves Succeeded as it is, so the closing box speaks for the files.
void TInstallDialog::CreateMenuGroup() {
    TProgman progman(*Status, InstallPath, WindowsDirectory);
    if (!progman.ConnectProgman()) {
        Report(TIcon::Exclamation, TButtons::Ok,
               QStringLiteral("Program Manager not responding.\n\nCannot create group or icons"));
        return;
    }
    progman.CreateProgmanGroup(QStringLiteral("Numbora"));
    progman.AddProgmanItem(ProgramCommandLine, QStringLiteral("Numbora"));
    progman.AddProgmanItem(HelpCommandLine, QStringLiteral("Numbora Help"));
    progman.DisconnectProgman();
}

bool TInstallDialog::PrepareDirectory() {
    // Replaces the typed text for good, so the log, the macros and the menu all work with the same
    // absolute path.
    InstallPath = FullPath(InstallPath);
    if (!PathCanBeCarried(InstallPath)) {
        Report(TIcon::Exclamation, TButtons::Ok,
               QStringLiteral("Cannot install to %1\n\nThe desktop menu cannot start Numbora from "
                              "a directory whose path holds a double quotation mark (\"), a "
                              "closing parenthesis ()), a closing bracket (]), an equals sign "
                              "(=) or a line break.")
                   .arg(InstallPath));
        Succeeded = false;
        return Succeeded;
    }
    const QFileInfo directory(InstallPath);
    // For a directory, executable means that it may be entered. One that exists but may not be
    // entered goes on to mkdir, which fails because the name is taken, and so ends in the same
    // report.
    const bool usable = directory.isDir() && directory.isExecutable();
    // One level only: the parent must exist.
    if (!usable && !QDir().mkdir(InstallPath)) {
        Report(TIcon::Exclamation, TButtons::Ok,
               QStringLiteral("Failed to create directory") + u' ' + InstallPath);
        Succeeded = false;
    }
    return Succeeded;
}

// Gives the first readable regular file, or an empty string. Opening it tests that it can be read,
// so an unreadable copy in the first directory does not hide a good one in the second. The QFile
// closes it again when it goes out of scope.
QString TInstallDialog::FindSource(const QString& name) const {
    for (const QString& directory : SourceDirectories) {
        const QString path = Joined(directory, name);
        QFile file(path);
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
            return path;
        }
    }
    return {};
}

// Handles one row of the table. A missing source, a file that may not be replaced and a failed
// copy clear Succeeded; an answer other than Yes to the replace question skips the file without
// counting as an error.
void TInstallDialog::InstallFile(const QString& source, const QString& destination, QChar mode,
                                 unsigned permissions) {
    QString sourceName = source;
    QString target = destination;
    // With InstallPath "/home/it/NUMBORA", the target "%P%/NUMBORA.HLP" becomes
    // "/home/it/NUMBORA/NUMBORA.HLP". This comes before the search and the status text, which need
    // real names.
    ExpandMacros(sourceName, {{MacroPath, InstallPath}, {MacroWindows, WindowsDirectory}});
    ExpandMacros(target, {{MacroPath, InstallPath}, {MacroWindows, WindowsDirectory}});
    Status->SetAction(QStringLiteral("Installing file..."));
    Status->SetObject(target);

    const QString sourcePath = FindSource(sourceName);
    if (sourcePath.isEmpty()) {
        Report(TIcon::Stop, TButtons::Ok,
               QStringLiteral("Unable to find installation file ") + sourceName);
        Succeeded = false;
        return;
    }
    // What a killed installation left of its copy goes, even when the file is not replaced now.
    ::unlink(LzTemporaryPathFor(QFile::encodeName(target).toStdString()).c_str());
    // Any name there counts, a dangling link or an unreadable file too.
    if (mode != u'Y' && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) {
        const QString exists =
            QStringLiteral("File ") + target + QStringLiteral(" already exists.\n\n");
        // A row marked 'N' fails without a question when its target exists, and like the other
        // early returns it leaves no "File=" line in the log.
        if (mode == u'N') {
            Report(TIcon::Stop, TButtons::Ok, exists + QStringLiteral("Cannot replace."));
            Succeeded = false;
            return;
        }
        if (Report(TIcon::Exclamation, TButtons::YesNo, exists + QStringLiteral("Replace?")) !=
            TAnswer::Yes) {
            return;
        }
    }
    QString line = QStringLiteral("File=") + target;
    if (!CopyExpanded(sourcePath, target, permissions)) {
        Succeeded = false;
        line += QStringLiteral("  *** FAILED ***");
        Report(TIcon::Stop, TButtons::Ok, QStringLiteral("Unable to install ") + target);
    }
    // Written after the copy, so the line can carry the outcome. It names no log file, as
    // RunInstallation gave that with the first entry.
    WriteLog(line);
}

bool TInstallDialog::CopyExpanded(const QString& source, const QString& destination,
                                  unsigned permissions) {
    // A large file takes a while: the status dialog keeps being drawn meanwhile.
    const std::function<void()> redraw = [] { QCoreApplication::processEvents(); };
    // encodeName turns the names into the bytes the file system uses. Any result but Ok counts as
    // a failure, and the caller reports it without the cause. The redraw callback handles other
    // events as well as painting, while the install dialog itself is hidden.
    return LzCopyFile(QFile::encodeName(source).toStdString(),
                      QFile::encodeName(destination).toStdString(), permissions,
                      redraw) == TLzResult::Ok;
}

} // namespace numbora
