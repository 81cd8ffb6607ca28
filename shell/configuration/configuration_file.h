#pragma once

// The configuration file: read once at start-up and rewritten whole after every change of a
// setting. The layout looks like an initialisation file, but the program reads and writes it
// line by line itself; the section line is decoration only. No Qt, so that the reader can be
// fuzzed with the rest of the core.

#include "platform/core/message_box.h"
#include "shell/configuration/configuration.h"

#include <string>
#include <string_view>

namespace numbora {

class TConfigurationFile {
public:
    explicit TConfigurationFile(std::string path, bool createsFolder = false)
        : Path(std::move(path)), CreatesFolder(createsFolder) {}

    // "NUMBORA.INI" in the directory that is current now.
    static TConfigurationFile InCurrentDirectory();
    // The file of a program started in `startDirectory`. "NUMBORA.INI" there when that name
    // exists there, as in the folder the installer puts Numbora in, whose menu items start it
    // there. Otherwise "numbora/NUMBORA.INI" in the user's configuration folder: `configHome`
    // ($XDG_CONFIG_HOME) when it is an absolute path, else ".config" in `home`; that folder
    // is made when the file is first saved. With neither, the start directory after all.
    static TConfigurationFile Locate(const std::string& startDirectory, const char* configHome,
                                     const char* home);
    // Locate for this process: its current directory and its environment.
    static TConfigurationFile ForThisProgram();

    const std::string& GetPath() const { return Path; }

    // Reads the file into `settings`, changing only what it names. A relative file name in it
    // is read relative to the folder holding the file; when that is the current directory the
    // name is kept as written, since it names that file already. A missing or unreadable
    // file, or one that is not a regular file, changes nothing and returns false; so does a
    // file too large to be a configuration file, after a message owned by `owner`.
    bool Load(TSettings& settings, TWindowHandle owner = nullptr) const;

    // Writes the whole file from `settings`, replacing the old one in a single step. When it
    // cannot be written the user is asked to retry; returns false when they cancel.
    bool Save(const TSettings& settings, TWindowHandle owner) const;

    // One line of the file, without its line end, applied to `settings`.
    static void ReadLine(std::string_view line, TSettings& settings);
    // A whole file's text read into `settings`; accepts LF, CR LF and CR line ends.
    static void ReadText(std::string_view text, TSettings& settings);
    // The file's text as written, every line ending with CR LF.
    static std::string Format(const TSettings& settings);

private:
    // Makes each missing folder above the file, readable by its owner only.
    bool MakeFolder() const;
    // Each relative file name that `read` got from the file (it differs from `before`) made
    // relative to the folder holding the file.
    void ResolveNames(TSettings& read, const TSettings& before) const;

    std::string Path;
    bool CreatesFolder;
};

} // namespace numbora
