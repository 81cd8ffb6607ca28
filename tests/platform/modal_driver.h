#pragma once

// Drives a modal window from a test: RunWhenModal queues `action`, which runs as soon as a
// modal widget is open, with that widget. The test then starts the modal run.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace numbora::test {

inline void RunWhenModal(std::function<void(QWidget*)> action, int attempts = 500) {
    QTimer::singleShot(10, [action = std::move(action), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            action(modal);
        } else if (attempts > 0) {
            RunWhenModal(std::move(action), attempts - 1);
        }
    });
}

} // namespace numbora::test
