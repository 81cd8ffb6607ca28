#pragma once

// What the main window tests share: a main window that records the steps it takes and
// answers its dialogs from a script, inside a real frame with the program's menu, and a
// temporary current directory so nothing is written beside the sources.

#include "platform/resource_ids.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"
#include "widgets/dialog_plus.h"

#include <QDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbora::test {

// The steps of the start-up sequence as the spy records them.
inline const std::vector<std::string> StartupSteps = {"LoadConfiguration (notice shown)",
                                                      "UpdateCaption",
                                                      "RebuildRecentMenus",
                                                      "UpdateModeChecks",
                                                      "CalculatePrediction",
                                                      "UpdatePredictionView"};

class TSpyNumbora : public TNumbora {
public:
    // Every step and command, in order: "UpdateCaption", "Command 105", ...
    std::vector<std::string> Steps;
    // End codes for the dialogs, in the order they are run; 2 when none is left.
    std::deque<int> DialogAnswers;

    void UpdateCaption() override {
        Steps.push_back("UpdateCaption");
        TNumbora::UpdateCaption();
    }
    // During the start-up (while the notice is up) a step also notes what is there too
    // early: the collections before the mode check marks, the notice at the calculation.
    void UpdateModeChecks() override {
        Steps.push_back(LoadingNotice() && (Results || Entries)
                            ? "UpdateModeChecks (collections open)"
                            : "UpdateModeChecks");
        TNumbora::UpdateModeChecks();
    }
    void UpdatePredictionView() override {
        Steps.push_back("UpdatePredictionView");
        TNumbora::UpdatePredictionView();
    }
    void CalculatePrediction() override {
        Steps.push_back(LoadingNotice() ? "CalculatePrediction (notice shown)"
                                        : "CalculatePrediction");
        TNumbora::CalculatePrediction();
    }
    void LoadConfiguration() override {
        Steps.push_back(LoadingNotice() && LoadingNotice()->isVisible()
                            ? "LoadConfiguration (notice shown)"
                            : "LoadConfiguration");
        TNumbora::LoadConfiguration();
    }
    void SaveConfiguration() override {
        Steps.push_back("SaveConfiguration");
        TNumbora::SaveConfiguration();
    }
    void RebuildRecentMenus() override {
        Steps.push_back("RebuildRecentMenus");
        TNumbora::RebuildRecentMenus();
    }
    bool Command(int id) override {
        Steps.push_back("Command " + std::to_string(id));
        return TNumbora::Command(id);
    }

protected:
    int Answer(const char* dialog) {
        Steps.push_back(dialog);
        if (DialogAnswers.empty()) {
            return IdCancel;
        }
        const int answer = DialogAnswers.front();
        DialogAnswers.pop_front();
        return answer;
    }
    int RunAddResultDialog() override { return Answer("AddResultDialog"); }
    int RunModifyWeightDialog() override { return Answer("ModifyWeightDialog"); }
    int RunStatisticsDialog(const TFrequencies&, const std::string&, const std::string&) override {
        return Answer("StatisticsDialog");
    }
    int RunBarChartDialog(const TFrequencies&, const std::string&, const std::string&) override {
        return Answer("BarChartDialog");
    }
    int RunListResultsDialog() override { return Answer("ListResultsDialog"); }
    int RunListEntriesDialog() override { return Answer("ListEntriesDialog"); }
};

// A frame with the program's menu around a spy main window, not yet shown.
class TShellTest : public testing::Test {
protected:
    TShellTest() {
        QDir::setCurrent(QtPath(Dir));
        auto client = std::make_unique<TSpyNumbora>();
        Spy = client.get();
        Frame = std::make_unique<TNumboraFrame>(std::move(client));
        Frame->AssignMenu(MenuMain);
        Frame->SetupWindow();
    }
    ~TShellTest() override { QDir::setCurrent(Previous); }

    std::string Path(const char* name) const { return Dir.Path(name); }
    // Where a program started in Dir without a NUMBORA.INI there keeps its settings: the
    // user's configuration folder, which the tests' main makes a folder of the run's own.
    static QString SettingsPath() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/numbora/NUMBORA.INI");
    }

    QString Previous = QDir::currentPath();
    TTempDir Dir;
    TSpyNumbora* Spy = nullptr;
    std::unique_ptr<TNumboraFrame> Frame;
};

} // namespace numbora::test
