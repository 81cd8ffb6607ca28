#include "tools/plot_program.h"
#include "tools/stats_command.h"

#include <iostream>

int main(int argc, char** argv) {
    return numbora::RunStatsCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr, numbora::WriteStatsPlotApart);
}
