#pragma once

// Writing a file of the installer or of the desktop menu: the bytes go to a temporary file
// beside the name, which is then renamed over it. The rename replaces whatever held the name,
// a symbolic link too, and never writes through it: a link planted at the name points where
// it did, and the file it pointed to stays as it was.

#include <string>
#include <string_view>

namespace numbora {

// The temporary file of a write of `path`: ".<name>.writing" beside it. The name is fixed, so
// a write that was killed half way leaves at most that one file, and the next write of the
// same name replaces it.
std::string WritingPathFor(const std::string& path);

// Replaces the name `path` with a regular file holding `content` and carrying `permissions`.
// Whatever lies at the temporary name goes first and the temporary file is created afresh,
// never through a link. False on any failure; the temporary file is then removed and the
// name stays as it was.
bool WriteReplacingName(const std::string& path, std::string_view content,
                        unsigned permissions = 0644);

} // namespace numbora
