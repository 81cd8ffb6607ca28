/*
 * Replaces a file by filling a hidden sibling, flushing it to disk and renaming it over the
 * target, so the name holds either the old content or the complete new one. Each step runs only if
 * those before it succeeded.
 */
#include "platform/name_replacement.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numbora {

std::string WritingPathFor(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string directory =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For example "/a/b.txt" gives "/a/.b.txt.writing". Staying in the same directory matters
    // because rename cannot cross file systems.
    return directory + "." + name + ".writing";
}

bool WriteReplacingName(const std::string& path, std::string_view content, unsigned permissions) {
    const std::string temporary = WritingPathFor(path);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return false;
    }
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the bytes, so the loop goes on from `done`; a result of 0
        // counts as failure, or the loop might never end.
        ok = put > 0;
        done += ok ? static_cast<size_t>(put) : 0;
    }
    ok = ok && ::fchmod(fd, static_cast<mode_t>(permissions)) == 0 && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

} // namespace numbora
