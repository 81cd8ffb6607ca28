/*
 * Keeps the installed dialog function in a single slot, created on first use, and calls it with
 * each outcome; an empty slot shows nothing.
 */
#include "records/winning_entries.h"

#include <utility>

namespace numbora {
namespace {

TWinningEntriesDialog& Installed() {
    static TWinningEntriesDialog dialog;
    return dialog;
}

} // namespace

TWinningEntriesDialog SetWinningEntriesDialog(TWinningEntriesDialog dialog) {
    return std::exchange(Installed(), std::move(dialog));
}

void RunWinningEntriesDialog(TWindowHandle owner, const TWinningEntries& outcome) {
    if (Installed()) {
        Installed()(owner, outcome);
    }
}

} // namespace numbora
