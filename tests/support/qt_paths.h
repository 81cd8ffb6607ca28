#pragma once

// A temporary folder's paths in Qt's terms, for the tests that hand them to Qt: the folder
// itself, and a name inside it.

#include "tests/support/temp_dir.h"

#include <QFile>
#include <QString>

namespace numbora::test {

inline QString QtPath(const TTempDir& dir) {
    return QFile::decodeName(dir.Dir().c_str());
}

inline QString QtPath(const TTempDir& dir, const QString& name) {
    return QtPath(dir) + QLatin1Char('/') + name;
}

} // namespace numbora::test
