#pragma once

// The tools' plots drawn by the plotting program, numbora-plot, which alone links Qt Charts
// and Qt GUI: a tool starts it only for --plot, so that a run without one loads no Qt at all.
// It is looked for beside the running program (the build tree) and then where it is
// installed, under libexec/numbora beside bin/.

#include "tools/backtest_report.h"
#include "tools/stats_report.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numbora {

// The places numbora-plot is looked for, in order, for a program in `programDirectory`.
std::vector<std::filesystem::path> PlotProgramPlaces(const std::filesystem::path& programDirectory);

// Draws the plot into the PNG file `path` through numbora-plot; false, with the reason in
// `problem`, when it cannot.
bool WriteBacktestPlotApart(const TBacktestPlot& plot, const std::string& path,
                            std::string& problem);
bool WriteStatsPlotApart(const TStatsPlot& plot, const std::string& path, std::string& problem);

} // namespace numbora
