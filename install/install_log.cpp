#include "install/install_log.h"

#include <QFile>

namespace numbora {
namespace {

QString& LogName() {
    static QString name = QStringLiteral("log.log");
    return name;
}

} // namespace

void WriteLog(const QString& line, const std::optional<QString>& name) {
    if (name) {
        LogName() = *name;
    }
    QFile log(LogName());
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (name ? QIODevice::Truncate : QIODevice::Append);
    if (!log.open(mode)) {
        return;
    }
    log.write(line.toUtf8() + "\r\n");
    log.close();
}

} // namespace numbora
