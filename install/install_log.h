#pragma once

// The installation log, install.log in the installation directory. Every line is written on
// its own: the log so far and the new line with CR LF go to a temporary file beside the log,
// which is renamed over it, so the log is complete up to its last line even when the
// installer is stopped, and a link planted at its name is replaced, never written through.

#include <QString>
#include <optional>

namespace numbora {

// Writes `line`. With a `name`, that file becomes the log and is started empty; without one
// the line is appended to the current log ("log.log" in the current directory until a call
// names one; a log this run did not start keeps what it holds). A log that cannot be written
// loses the line without a message.
void WriteLog(const QString& line, const std::optional<QString>& name = std::nullopt);

} // namespace numbora
