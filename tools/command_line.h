#pragma once

// The one command-line convention of every tool: options are declared on a CLI11 app,
// `--help` is made from them, and a bad command line ends the run with status 2 and a
// message on stderr.

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace numbora {

// The exit status of a command line that the tool refuses.
inline constexpr int CommandLineFailure = 2;

// Parses `arguments` (without the program's name) into `app`. Nothing when the run goes on;
// otherwise the run's exit status: 0 after the help was printed to `out`, CommandLineFailure
// after "PROGRAM: problem" and a pointer to --help went to `err`.
std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                                    std::ostream& out, std::ostream& err);

} // namespace numbora
