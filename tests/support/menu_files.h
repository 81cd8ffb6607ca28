#pragma once

// Checks on the desktop menu's files that the interpreter and installer tests share: the
// freedesktop.org validator on a desktop entry or directory file, the merge file read as XML,
// and every file under a directory.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

namespace numbora::test {

// What desktop-file-validate says about the file: empty when it accepts it without a word.
inline std::string DesktopFileValidation(const std::string& path) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(path)});
    if (!validator.waitForFinished(30000)) {
        return "desktop-file-validate did not run";
    }
    std::string said = validator.readAll().toStdString();
    if (validator.exitCode() != 0 && said.empty()) {
        said = "desktop-file-validate failed";
    }
    return said;
}

// The <Filename> elements of a well-formed menu file, in order; "not well-formed: ..." as the
// only element when the XML is broken.
inline std::vector<std::string> MenuFilenames(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {"not well-formed: cannot be read"};
    }
    QXmlStreamReader xml(&file);
    std::vector<std::string> names;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Filename")) {
            names.push_back(xml.readElementText().toStdString());
        }
    }
    if (xml.hasError()) {
        return {"not well-formed: " + xml.errorString().toStdString()};
    }
    return names;
}

// Every file under `root`, as a path relative to it, sorted.
inline std::vector<std::string> FilesUnder(const std::string& root) {
    std::vector<std::string> files;
    const QDir base(QString::fromStdString(root));
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.push_back(base.relativeFilePath(it.next()).toStdString());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace numbora::test
