// The desktop programs' command line: what --help, --version and a refused command line print
// and the status they end with, and what a program that runs on is left with.

#include "platform/desktop_command_line.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

namespace numbora {
namespace {

// Feeds whole command lines to TDesktopCommandLine and checks what Read gives back: an optional
// status and the text written to the two streams passed to it. A status without a value means that
// the program runs on, and only then are the parser's positional arguments compared. Out is
// matched as a prefix and Err as a substring, and an empty expectation demands an empty stream.
// The second test adds an option and an argument to the parser and looks for both in the help
// text.
struct TLineCase {
    QStringList Arguments; // after the program's name
    std::optional<int> Status;
    const char* Out;       // the start of what stdout gets; "" for nothing
    const char* Err;       // a part of what stderr gets; "" for nothing
    QStringList Remaining; // the positional arguments when it runs on
};

TEST(DesktopCommandLine, AnswersOrRunsOn) {
    // An unknown option wins over help: "-h --bogus" ends with 2 and leaves stdout empty. After
    // "--" a leading dash no longer marks an option, so "-odd name.lot" stays one positional
    // argument. Of A.LOT, B.LOT and C.LOT the first is accepted and the message names the other
    // two.
    const TLineCase cases[] = {
        {{}, std::nullopt, "", "", {}},
        {{"RESULTS.LOT"}, std::nullopt, "", "", {"RESULTS.LOT"}},
        {{"--", "-odd name.lot"}, std::nullopt, "", "", {"-odd name.lot"}},
        {{"--help"}, 0, "Usage: numbora [options] [RESULTS.LOT]\n", "", {}},
        {{"-h", "--bogus"}, 2, "", "numbora: Unknown option 'bogus'.\n\nUsage: ", {}},
        {{"RESULTS.LOT", "-h"}, 0, "Usage: ", "", {}},
        {{"--version"}, 0, "numbora 2.0\n", "", {}},
        {{"-v"}, 0, "numbora 2.0\n", "", {}},
        {{"--bogus"}, 2, "", "numbora: Unknown option 'bogus'.\n\nUsage: numbora [options]", {}},
        {{"-x"}, 2, "", "numbora: Unknown option 'x'.", {}},
        {{"--help-all"}, 2, "", "Unknown option 'help-all'.", {}},
        {{"A.LOT", "B.LOT", "C.LOT"},
         2,
         "",
         "numbora: Too many arguments: B.LOT C.LOT.\n\nUsage:",
         {}},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        TDesktopCommandLine line(QStringLiteral("numbora"), QStringLiteral("The lottery helper."));
        line.Parser().addPositionalArgument(QStringLiteral("RESULTS.LOT"),
                                            QStringLiteral("A results file."),
                                            QStringLiteral("[RESULTS.LOT]"));
        std::ostringstream out;
        std::ostringstream err;
        // The parser takes the first element for the program's name, so it has to be put before
        // the case's arguments.
        const std::optional<int> status =
            line.Read(QStringList{QStringLiteral("numbora")} + c.Arguments, 1, out, err);
        EXPECT_EQ(status, c.Status);
        // An empty Out cuts the text to nothing and passes here whatever was printed; the next
        // check catches that. An empty Err is found at position 0 in the same way and needs its
        // own check below.
        EXPECT_EQ(out.str().substr(0, std::string(c.Out).size()), c.Out);
        EXPECT_EQ(out.str().empty(), std::string(c.Out).empty());
        EXPECT_NE(err.str().find(c.Err), std::string::npos) << err.str();
        EXPECT_EQ(err.str().empty(), std::string(c.Err).empty());
        if (!status) {
            EXPECT_EQ(line.Parser().positionalArguments(), c.Remaining);
        }
    }
}

TEST(DesktopCommandLine, TheHelpNamesEveryOptionAndArgument) {
    TDesktopCommandLine line(QStringLiteral("numbora-help"), QStringLiteral("The help viewer."));
    line.Parser().addOption(QCommandLineOption(QStringLiteral("using"), QStringLiteral("How.")));
    line.Parser().addPositionalArgument(QStringLiteral("BUNDLE"), QStringLiteral("The file."),
                                        QStringLiteral("[BUNDLE]"));
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(line.Read({QStringLiteral("numbora-help"), QStringLiteral("--help")}, 2, out, err),
              0);
    const std::string help = out.str();
    // Each part is searched for on its own, which leaves the order and spacing of the help free.
    for (const char* part : {"The help viewer.", "-h, --help", "-v, --version", "--using", "How.",
                             "BUNDLE", "The file."}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(ProgramVersion(), QStringLiteral("2.0"));
}

} // namespace
} // namespace numbora
