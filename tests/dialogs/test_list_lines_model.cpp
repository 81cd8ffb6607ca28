// The lines of a list dialog: formatted only when the view asks for one, never for a row the
// collection no longer holds, and all forgotten at a refill.

#include "dialogs/list_lines_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace numbora::test {
namespace {

TEST(ListLinesModel, FormatsALineOnlyWhenTheViewAsksForIt) {
    std::vector<int> asked;
    TListLinesModel model(
        [&asked](int position) {
            asked.push_back(position);
            return QString::number(position);
        },
        nullptr);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.Refill(32767);
    EXPECT_EQ(model.rowCount(), 32767);
    EXPECT_TRUE(asked.empty()); // nothing is formatted ahead
    EXPECT_EQ(model.index(32766, 0).data().toString(), QStringLiteral("32766"));
    EXPECT_EQ(model.index(3, 0).data(Qt::DisplayRole).toString(), QStringLiteral("3"));
    // Only the text is the model's: the view's font, colours and size stay the view's.
    for (int role : {Qt::FontRole, Qt::SizeHintRole, Qt::ForegroundRole, Qt::DecorationRole}) {
        EXPECT_FALSE(model.index(3, 0).data(role).isValid()) << role;
    }
    EXPECT_FALSE(model.index(32767, 0).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0); // a list: no line has lines below it
    EXPECT_EQ(asked, (std::vector<int>{32766, 3}));

    model.Refill(0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_EQ(resets.count(), 2);
}

} // namespace
} // namespace numbora::test
