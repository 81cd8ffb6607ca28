#pragma once

// Reading a file that may be anything at all (a pipe, a device, a sparse giant), and
// replacing a file so that the old one survives any failure. No Qt: every reader of the
// programs (the records, the configuration, wave files, imports) goes through here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbora {

enum class TReadStatus {
    Ok,
    CannotOpen,     // missing, no permission, a dangling link...
    NotRegularFile, // a directory, a pipe, a device, a socket
    TooLarge,       // more bytes than the reader allows; `Size` says how many
    ReadError,      // the system refused a read half way
    OutOfMemory,    // no room for the bytes
};

struct TReadOutcome {
    TReadStatus Status = TReadStatus::Ok;
    // The file's size in bytes as far as it is known: the size the system reports, or the
    // bytes read when the file grew past it. Set for Ok and TooLarge.
    uint64_t Size = 0;
    int Error = 0; // errno of a failed open or read, else 0

    bool Ok() const { return Status == TReadStatus::Ok; }
};

// Reads the whole of `path` into `content` when it is a regular file of at most `maxBytes`
// bytes. Opening never blocks (a pipe or a device in the place of the file is refused
// without waiting for a writer), the file type is checked on the opened file itself, and
// no more than `maxBytes` + 1 bytes are ever read, so /dev/zero or a 30 GB sparse file is
// refused as TooLarge or NotRegularFile without reading it. Running out of memory is
// reported, never thrown. `content` is empty on any failure.
TReadOutcome ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& content);

// Replaces the file at `path` with `content`. The bytes go to a temporary file in the same
// directory, written, synced and closed, each step checked, and only then renamed over the
// old file, so that a full disk or any failed step leaves the old file as it was. The
// temporary file has a fixed name, TemporaryPathFor(target): a save that was killed half way
// leaves at most that one file, and the next save replaces it. The new file keeps the old
// one's permissions (a new file gets the usual ones for the user's umask), and a path that
// is a symbolic link is replaced at the link's final target, the link staying. An old file
// that the user may not write is never replaced.
// False on any failure, the temporary file then removed.
bool ReplaceFile(const std::string& path, std::string_view content);

// The temporary file of a save of `target` (the link's final target when `target` is a
// link): ".<name>.saving" beside it, for example "/data/.DRAWS.LOT.saving".
std::string TemporaryPathFor(const std::string& target);

} // namespace numbora
