#pragma once

// What the fuzz targets share: quiet message boxes that answer like a user who never
// retries, and a scratch directory for the files a target reads and writes.

#include "fuzz/fuzz_check.h"
#include "platform/core/message_box.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace numbora::fuzz {

class TQuietBoxes final : public TMessageBoxes {
public:
    void Beep(TIcon) override {}
    TAnswer Show(TWindowHandle, const std::string&, const std::string&, TIcon,
                 TButtons buttons) override {
        ++Shown;
        return EscapeAnswer(buttons);
    }
    long Shown = 0;
};

// A directory of its own for this process, on a memory file system where there is one,
// removed when the run ends.
class TScratch {
public:
    TScratch() {
        for (std::string base :
             {std::string("/dev/shm"), std::filesystem::temp_directory_path().string()}) {
            std::string pattern = base + "/numbora-fuzz-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) {
                Dir = pattern;
                return;
            }
        }
        std::abort();
    }
    ~TScratch() {
        std::error_code error;
        std::filesystem::remove_all(Dir, error);
    }
    std::string Dir;
};

inline const std::string& ScratchDir() {
    static const TScratch scratch;
    return scratch.Dir;
}

inline std::string WriteScratch(const char* name, const uint8_t* data, size_t size) {
    std::string path = ScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace numbora::fuzz
