#pragma once

// The configuration file: read once at start-up and rewritten whole after every change of a
// setting. The layout looks like an initialisation file, but the program reads and writes it
// line by line itself; the section line is decoration only.

#include "platform/message_box.h"
#include "shell/configuration.h"

#include <string>
#include <string_view>

namespace numbora {

class TConfigurationFile {
public:
    explicit TConfigurationFile(std::string path) : Path(std::move(path)) {}

    // "NUMBORA.INI" in the directory that is current now.
    static TConfigurationFile InCurrentDirectory();

    const std::string& GetPath() const { return Path; }

    // Reads the file into `settings`, changing only what it names. A missing or unreadable
    // file changes nothing and returns false.
    bool Load(TSettings& settings) const;

    // Writes the whole file from `settings`, replacing the old one in a single step. When it
    // cannot be written the user is asked to retry; returns false when they cancel.
    bool Save(const TSettings& settings, TWindowHandle owner) const;

    // One line of the file, without its line end, applied to `settings`.
    static void ReadLine(std::string_view line, TSettings& settings);
    // A whole file's text read into `settings`; accepts LF and CR LF line ends.
    static void ReadText(std::string_view text, TSettings& settings);
    // The file's text as written, every line ending with CR LF.
    static std::string Format(const TSettings& settings);

private:
    std::string Path;
};

} // namespace numbora
