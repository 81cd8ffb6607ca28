#pragma once

// The common Open and Save dialogs. The program asks through RunFileDialog; tests install
// an answerer that returns a chosen path or a cancel without showing anything.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace numbora {

struct TFileDialogSpec {
    enum class TKind { Open, Save };

    TKind Kind = TKind::Open;
    // The filter as the program's tables give it: description and pattern separated by "|",
    // for example "Lottery Results (*.LOT)|*.lot|".
    std::string Filter;
    // Appended (with its dot) to a typed name without an extension, for example "LOT".
    std::string DefaultExtension;
    bool FileMustExist = false;
    bool AskBeforeOverwrite = false;
};

// Runs the dialog owned by `owner`, starting in the current directory with no name filled in
// and the platform's own title. Gives the chosen path, or nothing when the user cancelled.
std::optional<std::string> RunFileDialog(QWidget* owner, const TFileDialogSpec& spec);

// Replaces the dialog with `answerer` until the returned object is destroyed or another
// answerer is installed; an empty function puts the real dialog back.
using TFileDialogAnswerer = std::function<std::optional<std::string>(const TFileDialogSpec&)>;
void SetFileDialogAnswerer(TFileDialogAnswerer answerer);

// The Qt name filter for a program filter: both letter cases of the pattern, because
// Linux names are case-sensitive and users keep files such as LOTTERY.LOT.
std::string QtNameFilter(const std::string& filter);

} // namespace numbora
