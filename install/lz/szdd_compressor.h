#pragma once

// Our SZDD compressor, for the installation disk that the build makes: the counterpart of the
// LZ expansion in lz_expand.h. libmspack has no compressor, and the usual command-line one
// corrupts files of fewer than 16 bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace numbora {

// The whole SZDD file for `data`: the header (with `missingChar`, the last character of the
// expanded file's name) and the LZSS stream. Inputs of 4 GB and more do not fit its header.
std::vector<uint8_t> CompressSzdd(std::span<const uint8_t> data, char missingChar);

} // namespace numbora
