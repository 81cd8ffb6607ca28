#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace numbora::test {

TTempDir::TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numbora-test-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    Root = name.data();
}

TTempDir::~TTempDir() {
    std::error_code error;
    std::filesystem::remove_all(Root, error);
}

std::string TTempDir::Write(const std::string& name, const std::string& content) const {
    std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path;
}

std::string TTempDir::Read(const std::string& name) const {
    return ReadBytes(Path(name));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TCurrentDir::TCurrentDir(const std::filesystem::path& directory)
    : Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
}

TCurrentDir::~TCurrentDir() {
    std::error_code error;
    std::filesystem::current_path(Previous, error);
}

} // namespace numbora::test
