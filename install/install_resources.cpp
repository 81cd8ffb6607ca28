/*
 * Loads dialog templates and the icon from Qt resources and places the icon on a dialog's
 * controls. A template that cannot be used comes back empty instead of raising an error.
 */
#include "install/install_resources.h"

#include "platform/template_dialog.h"

#include <QFile>
#include <QLabel>

namespace numbora {

TDialogTemplate LoadInstallTemplate(int id) {
    QFile file(QStringLiteral(":/install/dialog_%1.json").arg(id));
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<TDialogTemplate> loaded = ParseDialogTemplate(file.readAll())) {
            // The id inside the file must match too: a dialog_10000.json that declares 11000 is
            // treated like one that cannot be parsed.
            if (loaded->Id == id) {
                return *loaded;
            }
        }
    }
    TDialogTemplate empty;
    empty.Id = id;
    return empty;
}

QIcon InstallerIcon() {
    return QIcon(QStringLiteral(":/install/%1.png").arg(IconInstaller));
}

void ShowInstallerIcons(TTemplateDialog& dialog) {
    const QString iconClass = QStringLiteral("icon:%1").arg(IconInstaller);
    const QPixmap picture(QStringLiteral(":/install/%1.png").arg(IconInstaller));
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->property("numboraClass").toString() != iconClass) {
            continue;
        }
        control->resize(picture.size());
        // The control is the label's parent and deletes it; a second call for the same dialog
        // would stack another label.
        auto* label = new QLabel(control);
        label->setObjectName(QStringLiteral("icon"));
        label->setPixmap(picture);
        label->setGeometry(0, 0, picture.width(), picture.height());
    }
}

} // namespace numbora
