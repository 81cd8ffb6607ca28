#include "dialogs/list_lines.h"

#include <QFile>
#include <QListWidget>
#include <QStringList>

namespace numbora {

QString ListCaption(const std::string& name) {
    QString title = QFile::decodeName(QByteArray::fromStdString(name));
    // "[*]" in a window title is Qt's mark for unsaved changes; doubled, it shows as itself.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return QStringLiteral("Numbora - ") + title;
}

void AppendListNumber(QString& line, int16_t number, bool first, QLatin1String opening) {
    if (!first) {
        line += QLatin1String(", ");
    }
    line += opening;
    const QString digits = QString::number(number);
    if (digits.size() < 2) {
        line += QLatin1String("  ");
    }
    line += digits;
}

void ShowListLines(QListWidget& list, const QStringList& lines) {
    list.clear();
    list.addItems(lines);
    if (!lines.isEmpty()) {
        list.setCurrentRow(static_cast<int>(lines.size()) - 1);
        list.scrollToBottom();
    }
}

int SelectedListPosition(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item != nullptr && item->isSelected() ? list.row(item) : -1;
}

} // namespace numbora
