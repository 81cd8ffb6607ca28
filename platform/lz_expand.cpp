#include "platform/lz_expand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace numbora {
namespace {

constexpr uint8_t Signature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr uint8_t MethodA = 'A';

// One file as libmspack sees it: memory to read, or a descriptor, and for the output a
// byte count that may not pass the header's length. libmspack hands our "file names" back
// to us unchanged, so they are pointers to these.
struct TMsFile {
    int Fd = -1;
    std::span<const uint8_t> Data; // a memory input when Fd is -1 and Sink is null
    size_t Pos = 0;
    std::vector<uint8_t>* Sink = nullptr; // a memory output
    std::vector<uint8_t> Pending;         // what waits to be written to Fd
    uint64_t Written = 0;
    uint64_t Limit = 0;
    const std::function<void()>* Progress = nullptr; // after every flush
    bool TooLong = false;
    bool WriteFailed = false;
};

TMsFile* FileOf(mspack_file* file) {
    return reinterpret_cast<TMsFile*>(file);
}

mspack_file* Open(mspack_system*, const char* name, int) {
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}

void Close(mspack_file*) {}

int Read(mspack_file* handle, void* buffer, int bytes) {
    TMsFile& file = *FileOf(handle);
    if (bytes < 0) {
        return -1;
    }
    if (file.Fd < 0) {
        const size_t count = std::min(static_cast<size_t>(bytes), file.Data.size() - file.Pos);
        std::memcpy(buffer, file.Data.data() + file.Pos, count);
        file.Pos += count;
        return static_cast<int>(count);
    }
    // The library takes a short read for the end of the file, so read until it is full.
    int done = 0;
    while (done < bytes) {
        const ssize_t got =
            ::read(file.Fd, static_cast<char*>(buffer) + done, static_cast<size_t>(bytes - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<int>(got);
    }
    return done;
}

constexpr size_t FlushSize = 1 << 16;

// Writes what is pending to the descriptor.
bool Flush(TMsFile& file) {
    size_t done = 0;
    while (done < file.Pending.size()) {
        const ssize_t put =
            ::write(file.Fd, file.Pending.data() + done, file.Pending.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            file.WriteFailed = true;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    file.Pending.clear();
    if (file.Progress != nullptr && *file.Progress) {
        (*file.Progress)();
    }
    return true;
}

int Write(mspack_file* handle, void* buffer, int bytes) {
    TMsFile& file = *FileOf(handle);
    if (bytes < 0) {
        return -1;
    }
    if (file.Written + static_cast<uint64_t>(bytes) > file.Limit) {
        file.TooLong = true;
        return -1;
    }
    const auto* bytesIn = static_cast<const uint8_t*>(buffer);
    // The expander hands over one byte at a time: collect them.
    std::vector<uint8_t>& sink = file.Sink != nullptr ? *file.Sink : file.Pending;
    if (bytes == 1) {
        sink.push_back(*bytesIn);
    } else {
        sink.insert(sink.end(), bytesIn, bytesIn + bytes);
    }
    file.Written += static_cast<uint64_t>(bytes);
    if (file.Sink == nullptr && file.Pending.size() >= FlushSize && !Flush(file)) {
        return -1;
    }
    return bytes;
}

int Seek(mspack_file* handle, off_t offset, int mode) {
    TMsFile& file = *FileOf(handle);
    if (file.Fd >= 0) {
        const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                           : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
                                                         : SEEK_END;
        return ::lseek(file.Fd, offset, whence) < 0 ? -1 : 0;
    }
    const off_t base = mode == MSPACK_SYS_SEEK_START ? 0
                       : mode == MSPACK_SYS_SEEK_CUR ? static_cast<off_t>(file.Pos)
                                                     : static_cast<off_t>(file.Data.size());
    const off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(file.Data.size())) {
        return -1;
    }
    file.Pos = static_cast<size_t>(target);
    return 0;
}

off_t Tell(mspack_file* handle) {
    TMsFile& file = *FileOf(handle);
    return file.Fd >= 0 ? ::lseek(file.Fd, 0, SEEK_CUR) : static_cast<off_t>(file.Pos);
}

void Message(mspack_file*, const char*, ...) {}

void* Alloc(mspack_system*, size_t bytes) {
    return std::malloc(bytes);
}

void Free(void* pointer) {
    std::free(pointer);
}

void Copy(void* from, void* to, size_t bytes) {
    std::memmove(to, from, bytes);
}

mspack_system System = {Open, Close, Read, Write, Seek, Tell, Message, Alloc, Free, Copy, nullptr};

struct TDecompressorDeleter {
    void operator()(msszdd_decompressor* decompressor) const {
        mspack_destroy_szdd_decompressor(decompressor);
    }
};
using TDecompressor = std::unique_ptr<msszdd_decompressor, TDecompressorDeleter>;

TDecompressor MakeDecompressor() {
    static const bool systemWorks = [] {
        int result = MSPACK_ERR_OK;
        MSPACK_SYS_SELFTEST(result);
        return result == MSPACK_ERR_OK;
    }();
    return TDecompressor(systemWorks ? mspack_create_szdd_decompressor(&System) : nullptr);
}

// Runs libmspack from `input` to `output`; true when it finished and wrote exactly `length`.
bool Expand(TMsFile& input, TMsFile& output, uint32_t length) {
    const TDecompressor decompressor = MakeDecompressor();
    if (!decompressor) {
        return false;
    }
    output.Limit = length;
    const int result =
        decompressor->decompress(decompressor.get(), reinterpret_cast<const char*>(&input),
                                 reinterpret_cast<const char*>(&output));
    return result == MSPACK_ERR_OK && output.Written == length &&
           (output.Sink != nullptr || Flush(output));
}

// Closes the descriptor it holds when it goes, unless released.
class TFd {
public:
    explicit TFd(int fd) : Fd(fd) {}
    ~TFd() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return Fd; }
    int Release() { return std::exchange(Fd, -1); }

private:
    int Fd;
};

bool ReadFully(int fd, uint8_t* buffer, size_t wanted, size_t& got) {
    got = 0;
    while (got < wanted) {
        const ssize_t count = ::read(fd, buffer + got, wanted - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        got += static_cast<size_t>(count);
    }
    return true;
}

// Copies the rest of `from` into `out`, after what it already holds.
TLzResult CopyPlain(int from, TMsFile& out) {
    std::vector<uint8_t> buffer(FlushSize);
    for (;;) {
        size_t got = 0;
        if (!ReadFully(from, buffer.data(), buffer.size(), got)) {
            return TLzResult::SourceUnreadable;
        }
        if (got == 0) {
            return Flush(out) ? TLzResult::Ok : TLzResult::DestinationUnwritable;
        }
        if (Write(reinterpret_cast<mspack_file*>(&out), buffer.data(), static_cast<int>(got)) !=
            static_cast<int>(got)) {
            return TLzResult::DestinationUnwritable;
        }
    }
}

} // namespace

TSzddHeader ReadSzddHeader(std::span<const uint8_t> head) {
    TSzddHeader header;
    const size_t compared = std::min(head.size(), sizeof Signature);
    if (compared < sizeof Signature || std::memcmp(head.data(), Signature, compared) != 0) {
        return header; // shorter than the signature, or another one: a plain file
    }
    if (head.size() < SzddHeaderSize || head[8] != MethodA) {
        header.Kind = TSzddKind::Broken;
        return header;
    }
    header.Kind = TSzddKind::Szdd;
    header.MissingChar = static_cast<char>(head[9]);
    header.Length = static_cast<uint32_t>(head[10]) | static_cast<uint32_t>(head[11]) << 8 |
                    static_cast<uint32_t>(head[12]) << 16 | static_cast<uint32_t>(head[13]) << 24;
    return header;
}

std::optional<std::vector<uint8_t>> ExpandSzdd(std::span<const uint8_t> file) {
    const TSzddHeader header = ReadSzddHeader(file);
    if (header.Kind != TSzddKind::Szdd) {
        return std::nullopt;
    }
    std::vector<uint8_t> expanded;
    // An SZDD file grows at most nine times; anything more is a broken header.
    expanded.reserve(std::min<uint64_t>(header.Length, 9 * static_cast<uint64_t>(file.size())));
    TMsFile input;
    input.Data = file;
    TMsFile output;
    output.Sink = &expanded;
    if (!Expand(input, output, header.Length)) {
        return std::nullopt;
    }
    return expanded;
}

std::string LzTemporaryPathFor(const std::string& destination) {
    const size_t slash = destination.rfind('/');
    const std::string directory =
        slash == std::string::npos ? std::string() : destination.substr(0, slash + 1);
    const std::string name =
        slash == std::string::npos ? destination : destination.substr(slash + 1);
    return directory + "." + name + ".expanding";
}

TLzResult LzCopyFile(const std::string& source, const std::string& destination,
                     unsigned permissions, const std::function<void()>& progress) {
    // Not blocking on a pipe put in the source's place; a regular file reads as ever.
    TFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat sourceStat {};
    if (in.Get() < 0 || ::fstat(in.Get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode)) {
        return TLzResult::SourceUnreadable;
    }
    uint8_t head[SzddHeaderSize];
    size_t headSize = 0;
    if (!ReadFully(in.Get(), head, sizeof head, headSize)) {
        return TLzResult::SourceUnreadable;
    }
    const TSzddHeader header = ReadSzddHeader(std::span<const uint8_t>(head, headSize));
    if (header.Kind == TSzddKind::Broken) {
        return TLzResult::Broken;
    }

    // The temporary file sits beside the destination, so that the rename stays on one file
    // system and replaces the destination in one step. Its name is fixed: what a killed copy
    // left there goes now, and the file is made afresh, never through a link.
    const std::string temporary = LzTemporaryPathFor(destination);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return TLzResult::DestinationUnwritable;
    }
    TFd out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.Get() < 0) {
        return TLzResult::DestinationUnwritable;
    }

    TLzResult result = TLzResult::Ok;
    if (header.Kind == TSzddKind::Plain) {
        TMsFile output;
        output.Fd = out.Get();
        output.Limit = UINT64_MAX;
        output.Progress = &progress;
        output.Pending.assign(head, head + headSize);
        result = CopyPlain(in.Get(), output);
    } else if (::lseek(in.Get(), 0, SEEK_SET) != 0) {
        result = TLzResult::SourceUnreadable;
    } else {
        TMsFile input;
        input.Fd = in.Get();
        TMsFile output;
        output.Fd = out.Get();
        output.Progress = &progress;
        if (!Expand(input, output, header.Length)) {
            result = output.WriteFailed ? TLzResult::DestinationUnwritable : TLzResult::Broken;
        }
    }
    if (result == TLzResult::Ok && (::fchmod(out.Get(), static_cast<mode_t>(permissions)) != 0 ||
                                    ::fsync(out.Get()) != 0 || ::close(out.Release()) != 0)) {
        result = TLzResult::DestinationUnwritable;
    }
    if (result == TLzResult::Ok && ::rename(temporary.c_str(), destination.c_str()) != 0) {
        result = TLzResult::DestinationUnwritable;
    }
    if (result != TLzResult::Ok) {
        ::unlink(temporary.c_str());
    }
    return result;
}

} // namespace numbora
