/*
 * Reads the JSON file table from the program's resources and turns each entry of its "files" array
 * into a row, keeping the order. JSON that cannot be parsed or has no such array gives an empty
 * table.
 */
#include "install/file_table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace numbora {

std::vector<TInstallFileRow> InstallFileTable() {
    std::vector<TInstallFileRow> rows;
    QFile file(QStringLiteral(":/install/files.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return rows;
    }
    const QJsonArray files =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("files")).toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject row = value.toObject();
        const QString replace = row.value(QStringLiteral("replace")).toString();
        bool isNumber = false;
        // The mode is a string of octal digits: "755" gives 0755, which is 493 in decimal. Text
        // that is not an octal number falls back to 0644 below, and a missing "replace" becomes
        // '?', which makes the installer ask.
        const unsigned permissions =
            row.value(QStringLiteral("mode")).toString().toUInt(&isNumber, 8);
        rows.push_back({row.value(QStringLiteral("source")).toString(),
                        row.value(QStringLiteral("destination")).toString(),
                        replace.isEmpty() ? QChar(u'?') : replace[0],
                        isNumber ? permissions : 0644U});
    }
    return rows;
}

} // namespace numbora
