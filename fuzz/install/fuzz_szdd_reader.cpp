// Reads any bytes as a file of the installation disk: the header is plain, SZDD or broken; an
// SZDD file expands to exactly its header's length or not at all; whatever expands compresses
// and expands back to the same bytes. The same bytes as a file on disk copy the same way.

#include "fuzz/records/fuzz_support.h"
#include "install/lz/lz_expand.h"
#include "install/lz/szdd_compressor.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const TSzddHeader header = ReadSzddHeader(file);
    const std::optional<std::vector<uint8_t>> expanded = ExpandSzdd(file);
    NUMBORA_FUZZ_CHECK(!expanded || header.Kind == TSzddKind::Szdd);
    if (expanded) {
        NUMBORA_FUZZ_CHECK(expanded->size() == header.Length);
        const std::vector<uint8_t> again = CompressSzdd(*expanded, header.MissingChar);
        NUMBORA_FUZZ_CHECK(ExpandSzdd(again) == expanded);
    }

    const std::string source = fuzz::WriteScratch("source", data, size);
    const std::string destination = fuzz::ScratchDir() + "/destination";
    const TLzResult result = LzCopyFile(source, destination, 0644);
    std::ifstream in(destination, std::ios::binary);
    const std::vector<uint8_t> copied{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
    if (header.Kind == TSzddKind::Plain) {
        NUMBORA_FUZZ_CHECK(result == TLzResult::Ok);
        NUMBORA_FUZZ_CHECK(copied == std::vector<uint8_t>(data, data + size));
    } else if (expanded) {
        NUMBORA_FUZZ_CHECK(result == TLzResult::Ok && copied == *expanded);
    } else {
        NUMBORA_FUZZ_CHECK(result == TLzResult::Broken);
    }
    std::remove(destination.c_str());
    return 0;
}
