#include "tools/plot_data.h"

namespace numbora {

nlohmann::json BacktestPlotJson(const TBacktestPlot& plot) {
    nlohmann::json json;
    json["title"] = plot.Title;
    json["first_draw"] = plot.FirstDraw;
    json["cumulative"] = plot.Cumulative;
    json["expected"] = plot.Expected;
    json["low"] = plot.Low;
    json["high"] = plot.High;
    return json;
}

nlohmann::json StatsPlotJson(const TStatsPlot& plot) {
    nlohmann::json json;
    json["title"] = plot.Title;
    json["counts"] = plot.Counts;
    json["expected_count"] = plot.ExpectedCount;
    json["current_gaps"] = plot.CurrentGaps;
    json["gap_half_chance"] = plot.GapHalfChance;
    json["sum_labels"] = plot.SumLabels;
    json["sum_observed"] = plot.SumObserved;
    json["sum_expected"] = plot.SumExpected;
    return json;
}

std::optional<TBacktestPlot> BacktestPlotOf(const nlohmann::json& json) {
    try {
        TBacktestPlot plot;
        json.at("title").get_to(plot.Title);
        json.at("first_draw").get_to(plot.FirstDraw);
        json.at("cumulative").get_to(plot.Cumulative);
        json.at("expected").get_to(plot.Expected);
        json.at("low").get_to(plot.Low);
        json.at("high").get_to(plot.High);
        const size_t count = plot.Expected.size();
        for (const std::vector<double>& mode : plot.Cumulative) {
            if (mode.size() != count) {
                return std::nullopt;
            }
        }
        if (plot.Low.size() != count || plot.High.size() != count) {
            return std::nullopt;
        }
        return plot;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<TStatsPlot> StatsPlotOf(const nlohmann::json& json) {
    try {
        TStatsPlot plot;
        json.at("title").get_to(plot.Title);
        json.at("counts").get_to(plot.Counts);
        json.at("expected_count").get_to(plot.ExpectedCount);
        json.at("current_gaps").get_to(plot.CurrentGaps);
        json.at("gap_half_chance").get_to(plot.GapHalfChance);
        json.at("sum_labels").get_to(plot.SumLabels);
        json.at("sum_observed").get_to(plot.SumObserved);
        json.at("sum_expected").get_to(plot.SumExpected);
        if (plot.SumObserved.size() != plot.SumLabels.size() ||
            plot.SumExpected.size() != plot.SumLabels.size()) {
            return std::nullopt;
        }
        return plot;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace numbora
