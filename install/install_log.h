#pragma once

// The installation log, install.log in the installation directory. Every line is written on
// its own: the file is opened, the line and CR LF appended, and the file closed again, so the
// log is complete up to its last line even when the installer is stopped.

#include <QString>
#include <optional>

namespace numbora {

// Writes `line`. With a `name`, that file becomes the log and is started empty; without one
// the line is appended to the current log ("log.log" in the current directory until a call
// names one). A log that cannot be opened loses the line without a message.
void WriteLog(const QString& line, const std::optional<QString>& name = std::nullopt);

} // namespace numbora
