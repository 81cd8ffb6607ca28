// TEditPlus and TStaticPlus: number boxes and number texts on a template's controls.

#include "platform/template_dialog.h"
#include "widgets/edit_plus.h"
#include "widgets/static_plus.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace numbora {
namespace {

const QByteArray FieldsTemplate = R"({
  "id": 16000, "caption": "Numbora - Fields", "class": "bordlg_gray",
  "font": { "name": "MS Sans Serif", "size": 10 },
  "rect": [0, 0, 120, 60],
  "controls": [
    { "kind": "static", "id": -1, "text": "&Number:", "rect": [4, 6, 30, 8] },
    { "kind": "edit", "id": 101, "rect": [36, 4, 14, 12], "style": ["number"] },
    { "kind": "edit", "id": 102, "rect": [54, 4, 60, 12] },
    { "kind": "static", "id": 103, "rect": [4, 24, 16, 8], "style": ["center"] },
    { "kind": "static", "id": 104, "rect": [100, 24, 16, 8], "style": ["right"] },
    { "kind": "static", "id": 105, "rect": [4, 40, 80, 8] }
  ]
})";

class NumberFields : public testing::Test {
protected:
    NumberFields() : Dialog(nullptr, *ParseDialogTemplate(FieldsTemplate)) {}

    TTemplateDialog Dialog;
    TEditPlus Number{&Dialog, 101, 3};
    TEditPlus Date{&Dialog, 102, 20};
    TStaticPlus Counter{&Dialog, 103, 3};
    TStaticPlus RightCounter{&Dialog, 104, 3};
};

TEST_F(NumberFields, TextsReadAsTheirLeadingNumber) {
    struct Case {
        const char* Text;
        int16_t Number;
    } const cases[] = {
        {"7", 7},
        {" 12", 12},
        {"4a", 4},
        {"a4", 0},
        {"", 0},
        {"-3", -3},
        {"+5", 5},
        {"- 3", 0},
        {"\t 8", 8},
        {"12 34", 12},
        {"-", 0},
        {"007", 7},
        {"32767", 32767},
        {"32768", 32767},
        {"-32768", -32768},
        {"-32769", -32768},
        {"99999999999999999999", 32767},
        {"-99999999999999999999", -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Date.SetText(QString::fromLatin1(c.Text));
        EXPECT_EQ(Date.GetNumber(), c.Number);
        Counter.SetText(QString::fromLatin1(c.Text));
        EXPECT_EQ(Counter.GetNumber(), c.Number);
    }
    // What the user typed reads the same way.
    Number.Control()->clear();
    QTest::keyClicks(Number.Control(), "42");
    EXPECT_EQ(Number.GetNumber(), 42);
}

TEST_F(NumberFields, NumbersAreShownWholeHoweverLong) {
    struct Case {
        int16_t Number;
        const char* Text;
    } const cases[] = {
        {5, "5"},     {0, "0"},         {-3, "-3"},         {99, "99"},
        {100, "100"}, {32767, "32767"}, {-32768, "-32768"},
    };
    const QRect counterPlace = Counter.Control()->geometry();
    const QRect rightPlace = RightCounter.Control()->geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Number.SetNumber(c.Number);
        EXPECT_EQ(Number.GetText(), QString::fromLatin1(c.Text));
        EXPECT_EQ(Number.GetNumber(), c.Number);
        for (TStaticPlus* counter : {&Counter, &RightCounter}) {
            counter->SetNumber(c.Number);
            EXPECT_EQ(counter->GetText(), QString::fromLatin1(c.Text));
            EXPECT_EQ(counter->GetNumber(), c.Number);
            // Every digit fits in the label, and the label in the dialog.
            const QLabel* label = counter->Control();
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_TRUE(Dialog.rect().contains(label->geometry()));
        }
    }
    // A centred text grows both ways, a right-aligned one to the left; both keep their line.
    const QRect counterWide = Counter.Control()->geometry();
    EXPECT_LT(counterWide.left(), counterPlace.left());
    EXPECT_GT(counterWide.right(), counterPlace.right());
    EXPECT_EQ(counterWide.top(), counterPlace.top());
    EXPECT_EQ(RightCounter.Control()->geometry().right(), rightPlace.right());
    EXPECT_LT(RightCounter.Control()->geometry().left(), rightPlace.left());
    // A short number gives the label its own place back.
    Counter.SetNumber(7);
    EXPECT_EQ(Counter.Control()->geometry(), counterPlace);
}

TEST_F(NumberFields, TypingStopsAtTheTextLength) {
    QLineEdit* box = Number.Control();
    box->clear();
    QTest::keyClicks(box, "123");
    EXPECT_EQ(box->text(), QStringLiteral("12")); // the third character is refused

    QLineEdit* date = Date.Control();
    date->clear();
    QTest::keyClicks(date, "22/12/2026 and more text");
    EXPECT_EQ(date->text().size(), 19);

    // A long number the program showed can be shortened, but never lengthened again.
    Number.SetNumber(32767);
    box->end(false);
    QTest::keyClicks(box, "1");
    EXPECT_EQ(box->text(), QStringLiteral("32767"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "1");
    EXPECT_EQ(box->text(), QStringLiteral("3276"));
    box->selectAll();
    QTest::keyClicks(box, "456");
    EXPECT_EQ(box->text(), QStringLiteral("45"));
}

TEST_F(NumberFields, BindToTheTemplatesOwnControls) {
    // The box stays the template's: its label still leads to it, its digit-only style holds.
    EXPECT_EQ(Number.Control(), Dialog.Control(101));
    EXPECT_EQ(Dialog.findChild<QLabel*>()->buddy(), Number.Control());
    Number.Control()->clear();
    QTest::keyClicks(Number.Control(), "x9");
    EXPECT_EQ(Number.GetText(), QStringLiteral("9"));
    EXPECT_EQ(Counter.Control(), Dialog.Control(103));
    EXPECT_EQ(Number.TextLength(), 3);

    // A missing control, or one of another kind, makes an invalid field that does nothing.
    TEditPlus missing(&Dialog, 4711, 3);
    TEditPlus notAnEdit(&Dialog, 103, 3);
    TStaticPlus notAStatic(&Dialog, 101, 3);
    TStaticPlus noDialog(nullptr, 103, 3);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_FALSE(notAnEdit.IsValid());
    EXPECT_FALSE(notAStatic.IsValid());
    EXPECT_FALSE(noDialog.IsValid());
    missing.SetNumber(5);
    noDialog.SetNumber(5);
    EXPECT_EQ(missing.GetNumber(), 0);
    EXPECT_EQ(noDialog.GetText(), QString());
    EXPECT_TRUE(Number.IsValid());
    EXPECT_TRUE(Counter.IsValid());
}

} // namespace
} // namespace numbora
