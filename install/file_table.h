#pragma once

// The installer's file table, read from its resources (":/install/files.json").

#include <QString>
#include <vector>

namespace numbora {

struct TInstallFileRow {
    QString Source;      // the name on the installation disk
    QString Destination; // with the macros %P% and %W%
    QChar Replace;       // 'Y' replace without asking, 'N' never, any other character ask
    unsigned Permissions = 0644;
};

// The rows in installation order; empty when the table cannot be read.
std::vector<TInstallFileRow> InstallFileTable();

} // namespace numbora
