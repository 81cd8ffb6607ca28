#pragma once

// A tool's command run in-process as a user runs it: its exit status and what it printed.

#include <ostream>
#include <sstream>
#include <string>

namespace numbora::test {

struct TToolRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs `command(out, err)`, which returns the exit status, and keeps what it printed.
template <typename TCommand> TToolRun RunTool(const TCommand& command) {
    std::ostringstream out;
    std::ostringstream err;
    TToolRun run;
    run.Status = command(out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

} // namespace numbora::test
