#include "platform/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace numbora {

// The override cursors form a stack, so nested waits put back what was there before.
TWaitCursor::TWaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TWaitCursor::~TWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace numbora
