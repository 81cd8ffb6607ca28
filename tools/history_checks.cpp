#include "tools/history_checks.h"

#include <algorithm>
#include <array>
#include <map>

namespace numbora {
namespace {

// A game change shows at least this many draws above 49, and in at least a quarter of the
// draws from its first on.
constexpr int64_t GameChangeDraws = 3;
constexpr int64_t GameChangeShare = 4;

const char* WeekDayName(int day) {
    static constexpr std::array<const char*, 7> names = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 1 && day <= 7 ? names[static_cast<size_t>(day - 1)] : "";
}

std::string DrawText(const TResultNumbers& numbers) {
    std::string text;
    for (size_t i = 0; i < 6; ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return text + " bonus " + std::to_string(numbers[6]);
}

} // namespace

std::vector<THistoryWarning> DrawWarnings(const std::vector<THistoryDraw>& draws,
                                          const TDrawDate& today) {
    std::array<int64_t, 8> byWeekDay{};
    for (const THistoryDraw& draw : draws) {
        ++byWeekDay[static_cast<size_t>(draw.Date.DayOfWeek())];
    }
    const int64_t total = static_cast<int64_t>(draws.size());
    std::vector<THistoryWarning> warnings;
    for (const THistoryDraw& draw : draws) {
        if (draw.Date > today) {
            warnings.push_back({draw.Line, "the draw of " + draw.Date.Format(TDateForm::ShortForm) +
                                               " is dated after today"});
        }
        const int day = draw.Date.DayOfWeek();
        if (byWeekDay[static_cast<size_t>(day)] * 100 < total) {
            warnings.push_back({draw.Line, "not a usual draw day of this history (" +
                                               std::string(WeekDayName(day)) + ")"});
        }
    }
    std::stable_sort(
        warnings.begin(), warnings.end(),
        [](const THistoryWarning& a, const THistoryWarning& b) { return a.Line < b.Line; });
    return warnings;
}

std::optional<THistoryGameChange> FindGameChange(std::vector<THistoryDatedNumbers> draws) {
    std::stable_sort(draws.begin(), draws.end(),
                     [](const THistoryDatedNumbers& a, const THistoryDatedNumbers& b) {
                         return a.Date < b.Date;
                     });
    int64_t above = std::count_if(draws.begin(), draws.end(),
                                  [](const THistoryDatedNumbers& draw) { return draw.AboveRange; });
    // From each draw above 49 in turn: do they go on, from there to the end?
    for (size_t i = 0; i < draws.size() && above >= GameChangeDraws; ++i) {
        if (!draws[i].AboveRange) {
            continue;
        }
        const int64_t from = static_cast<int64_t>(draws.size() - i);
        if (above * GameChangeShare >= from) {
            THistoryGameChange change{draws[i].Date, TDrawDate::Unset()};
            for (size_t before = i; before-- > 0;) {
                if (draws[before].Date < draws[i].Date) {
                    change.LastBefore = draws[before].Date;
                    break;
                }
            }
            return change;
        }
        --above;
    }
    return std::nullopt;
}

std::vector<std::string> CompareDraws(const std::vector<THistoryDraw>& draws,
                                      const std::vector<TComparedDraw>& others,
                                      const std::string& history, const std::string& other) {
    // date -> (the history's draw, the other's draw), each perhaps missing
    std::map<TDrawDate, std::pair<const TResultNumbers*, const TResultNumbers*>> byDate;
    for (const THistoryDraw& draw : draws) {
        byDate[draw.Date].first = &draw.Numbers;
    }
    for (const TComparedDraw& draw : others) {
        byDate[draw.Date].second = &draw.Numbers;
    }
    std::vector<std::string> lines;
    for (const auto& [date, pair] : byDate) {
        const std::string when = date.Format(TDateForm::ShortForm) + ": ";
        if (pair.first != nullptr && pair.second != nullptr) {
            if (*pair.first != *pair.second) {
                lines.push_back(when + history + " has " + DrawText(*pair.first) + ", " + other +
                                " has " + DrawText(*pair.second));
            }
        } else if (pair.first != nullptr) {
            lines.push_back(when + "only " + history + " has it: " + DrawText(*pair.first));
        } else {
            lines.push_back(when + "only " + other + " has it: " + DrawText(*pair.second));
        }
    }
    return lines;
}

} // namespace numbora
