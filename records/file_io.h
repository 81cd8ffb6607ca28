#pragma once

// Reading a whole file, and replacing a file so that the old one survives any failure.

#include <string>
#include <string_view>

namespace numbora {

// Reads the whole of `path` into `content`; false when it cannot be opened or read, or is
// not a regular file.
bool ReadWholeFile(const std::string& path, std::string& content);

// Replaces the file at `path` with `content`. The bytes go to a temporary file in the same
// directory, which is flushed, closed and then renamed over the old file, so that a full
// disk, a failed write or a failed close leaves the old file as it was. The new file keeps
// the old one's permissions (a new file gets the usual ones for the user's umask), and a
// path that is a symbolic link is replaced at the link's final target, the link staying.
// An old file that the user may not write is never replaced.
// False on any failure, the temporary file then removed.
bool ReplaceFile(const std::string& path, std::string_view content);

} // namespace numbora
