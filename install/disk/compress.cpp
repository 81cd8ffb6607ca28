// numbora-compress: compresses one file of the installation disk in the SZDD form.
//   numbora-compress <input> <output> <installed name>
// The last character of the installed name is kept in the header, as the "_" of the disk's
// name stands for it.

#include "install/lz/szdd_compressor.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4 || argv[3][0] == '\0') {
        std::fprintf(stderr, "usage: numbora-compress <input> <output> <installed name>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<uint8_t> data(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(data.data()), size)) {
        std::fprintf(stderr, "numbora-compress: cannot read %s\n", argv[1]);
        return 1;
    }
    if (data.size() > UINT32_MAX) {
        std::fprintf(stderr, "numbora-compress: %s is too large\n", argv[1]);
        return 1;
    }
    const std::string name = argv[3];
    const std::vector<uint8_t> compressed = numbora::CompressSzdd(data, name.back());
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(compressed.data()),
                  static_cast<std::streamsize>(compressed.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "numbora-compress: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "numbora-compress: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
