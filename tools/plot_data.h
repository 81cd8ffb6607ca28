#pragma once

// The figures of the tools' plots as JSON, the way they travel to the plotting program
// (numbora-plot), which alone links Qt: so that a tool run without --plot never loads it.

#include "tools/backtest_report.h"
#include "tools/stats_report.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace numbora {

nlohmann::json BacktestPlotJson(const TBacktestPlot& plot);
nlohmann::json StatsPlotJson(const TStatsPlot& plot);
// Nothing when the JSON does not hold the figures of such a plot.
std::optional<TBacktestPlot> BacktestPlotOf(const nlohmann::json& json);
std::optional<TStatsPlot> StatsPlotOf(const nlohmann::json& json);

} // namespace numbora
