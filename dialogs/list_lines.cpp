#include "dialogs/list_lines.h"

#include <QFile>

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

} // namespace numbora
