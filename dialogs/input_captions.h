#pragma once

// The captions of the input dialogs, the same for the typed and the playslip dialogs.

#include <QString>

namespace numbora {

inline QString AddEntryCaption() {
    return QStringLiteral("Numbora - Add Entry");
}
inline QString ModifyEntryCaption() {
    return QStringLiteral("Numbora - Modify Entry");
}
inline QString AddResultCaption() {
    return QStringLiteral("Numbora - Add Lottery Result");
}
inline QString ModifyResultCaption() {
    return QStringLiteral("Numbora - Modify Lottery Result");
}

} // namespace numbora
