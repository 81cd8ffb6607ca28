#pragma once

// The entries list (dialog 21000): every regular entry in order, the last one selected;
// Add and Modify open the entry input dialog of the input mode, Delete asks first. The
// entries keep their own changed state, so the dialog always ends with 2.

#include "dialogs/list_dialog.h"
#include "dialogs/list_lines.h"
#include "records/entry.h"

#include <QString>
#include <cstdint>
#include <string>

namespace numbora {

class TEntries;

inline constexpr int DialogListEntries = 21000;
inline constexpr int ControlEntriesList = 21001;

class TListEntriesDialog : public TListDialog {
    Q_OBJECT

public:
    // The collection is not owned.
    TListEntriesDialog(QWidget* parent, TEntries* entries, int16_t inputMode);
    ~TListEntriesDialog() override;

    // The list's line of an entry: the six numbers, ", " between them, two blanks before a
    // number of one digit.
    static QString EntryLine(const TEntryNumbers& numbers);

protected:
    bool HasCollection() const override;
    std::string CollectionName() const override;
    int RecordCount() const override;
    QString LineAt(int position) const override;
    int RunInputDialog(int index) override;
    bool DeleteAt(int position) override;

private:
    TEntries* Entries;
    int16_t InputMode;
};

} // namespace numbora
