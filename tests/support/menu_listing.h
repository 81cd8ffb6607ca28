#pragma once

// The main menu as the user sees it after start-up, and a listing of a menu tree in the same
// form: one line per item, popups indented by two blanks, "-" for a separator, "116 &Markov
// Chains" for a command.

#include "platform/menu_resource.h"

#include <QMenu>
#include <string>
#include <vector>

namespace numbora::test {

inline const std::vector<std::string> MainMenuLines = {
    "&File",
    "  147 &New Results File",
    "  124 &Open Results File...",
    "  144 &Save Results File",
    "  145 Save &Results File As...",
    "  -",
    "  146 Ne&w Entries File",
    "  130 O&pen Entries File...",
    "  142 S&ave Entries File",
    "  143 Save &Entries File As...",
    "  -",
    "  24310 E&xit\tAlt+F4",
    "&Results",
    "  104 &Add Lottery Result...\tctrl+A",
    "  109 &View Lottery Results...\tctrl+V",
    "  -",
    "  113 View Regular &Entries...\tctrl+E",
    "&Statistics",
    "  106 &Table...\tctrl+T",
    "  107 &Bar Chart...\tctrl+B",
    "&Configuration",
    "  &Calculation Mode",
    "    116 &Markov Chains",
    "    119 Most &Frequent",
    "    118 &Least Frequent",
    "    117 &Random",
    "  &Input Mode",
    "    114 &Card",
    "    115 &Dialog",
    "  &Output Mode",
    "    120 &Card",
    "    122 &Numbers",
    "  -",
    "  105 &Modify Weightings...\tctrl+M",
    "  112 New &Random Numbers\tctrl+R",
    "  -",
    "  121 &Auto-Save",
    "  -",
    "  108 &Include Bonus Numbers",
    "  -",
    "  136 &Win .WAV File...",
    "&Help",
    "  100 &Contents\tF1",
    "  101 &Search for Help on...",
    "  -",
    "  102 &How to use Help",
    "  -",
    "  103 &About Numbora...",
};

inline void ListMenu(const QWidget* menu, const std::string& indent,
                     std::vector<std::string>& lines) {
    for (int position = 0; position < MenuItemCount(menu); ++position) {
        const int id = MenuItemId(menu, position);
        if (QMenu* popup = MenuItemPopup(menu, position)) {
            lines.push_back(indent + popup->title().toStdString());
            ListMenu(popup, indent + "  ", lines);
        } else if (id == 0) {
            lines.push_back(indent + "-");
        } else {
            const QAction* action = FindCommand(menu, id);
            lines.push_back(indent + std::to_string(id) + " " + action->text().toStdString());
        }
    }
}

inline std::vector<std::string> ListMenu(const QWidget* menu) {
    std::vector<std::string> lines;
    ListMenu(menu, "", lines);
    return lines;
}

} // namespace numbora::test
