#pragma once

// A fresh directory for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace numbora::test {

class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Dir() const { return Root; }
    std::string Path(const std::string& name) const { return (Root / name).string(); }
    std::string Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path Root;
};

// Reads a whole file, byte for byte; an empty text when it cannot be read.
std::string ReadBytes(const std::string& path);

// Makes the directory current for its lifetime.
class TCurrentDir {
public:
    explicit TCurrentDir(const std::filesystem::path& directory);
    ~TCurrentDir();
    TCurrentDir(const TCurrentDir&) = delete;
    TCurrentDir& operator=(const TCurrentDir&) = delete;

private:
    std::filesystem::path Previous;
};

} // namespace numbora::test
