#pragma once

// The LZ expansion of the installation disk, on libmspack's SZDD decompressor, without Qt.
// A compressed file starts with a 14-byte header: the signature "SZDD" 88 F0 27 33, the
// method 'A', the character its name is missing (the "_" of "NUMBORA.EX_") and its expanded
// length, 32 bits, least significant byte first. We read that header ourselves: a file without
// the signature is copied unchanged, and an expansion that does not give exactly the header's
// length is broken.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace numbora {

inline constexpr size_t SzddHeaderSize = 14;

enum class TSzddKind {
    Plain,  // no SZDD signature: copied unchanged
    Szdd,   // a complete header
    Broken, // the signature, but a short header or another method than 'A'
};

struct TSzddHeader {
    TSzddKind Kind = TSzddKind::Plain;
    char MissingChar = 0;
    uint32_t Length = 0; // the expanded length
};

// Reads the header from the first bytes of a file (fewer than 14 when the file is shorter).
TSzddHeader ReadSzddHeader(std::span<const uint8_t> head);

// Expands a whole SZDD file held in memory; nothing when it is not one, is broken, or does not
// expand to exactly the header's length.
std::optional<std::vector<uint8_t>> ExpandSzdd(std::span<const uint8_t> file);

enum class TLzResult {
    Ok,
    SourceUnreadable,      // the source cannot be opened or read
    DestinationUnwritable, // no temporary file beside the destination, or it cannot be renamed
    Broken,                // a broken SZDD file, or one that expands to another length
};

// The temporary file of a copy to `destination`: ".<name>.expanding" beside it, for example
// "/home/u/NUMBORA/.numbora.expanding".
std::string LzTemporaryPathFor(const std::string& destination);

// Copies `source` to `destination`, expanding it when it is an SZDD file. The copy goes into
// the temporary file LzTemporaryPathFor(destination), made afresh (whatever a killed copy left
// there is removed first, and a link there is never followed), and only a complete copy gets
// `permissions` and is renamed over the destination, which replaces a link at that name
// instead of writing through it. A failure leaves an existing destination as it was, no half
// file under its name and no temporary file. `progress`, when given, is called after every 64 KB
// written.
TLzResult LzCopyFile(const std::string& source, const std::string& destination,
                     unsigned permissions, const std::function<void()>& progress = {});

} // namespace numbora
