// Template dialogs: controls by id in their place, end codes, the default button, routing.

#include "platform/bitmaps.h"
#include "platform/picture_button.h"
#include "platform/resource_ids.h"
#include "platform/shade.h"
#include "platform/template_dialog.h"
#include "tests/support/modal_driver.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

// Rectangles are x, y, width and height in dialog units, which depend on the font; Expected()
// turns them into pixels. The order of the controls matters: the label stands right before the
// edit box it leads to, and the radio button with the "group" style starts the group that the next
// one joins.
const QByteArray TestTemplate = R"({
  "id": 16000, "caption": "Numbora - Test", "class": "bordlg_gray",
  "font": { "name": "MS Sans Serif", "size": 10 },
  "style": ["popup", "caption", "sysmenu", "modalframe"],
  "rect": [10, 10, 200, 120],
  "controls": [
    { "kind": "static", "id": -1, "text": "&Date:", "rect": [8, 8, 30, 8] },
    { "kind": "edit", "id": 16001, "rect": [40, 6, 60, 12], "style": ["number"] },
    { "kind": "checkbox", "id": 16002, "text": "&Bonus", "rect": [8, 24, 60, 10] },
    { "kind": "radio", "id": 16003, "text": "One", "rect": [8, 40, 40, 10], "style": ["group"] },
    { "kind": "radio", "id": 16004, "text": "Two", "rect": [8, 52, 40, 10] },
    { "kind": "listbox", "id": 16005, "rect": [110, 6, 80, 60], "style": ["sort"] },
    { "kind": "button", "id": 51, "text": "&Add", "rect": [8, 96, 40, 14] },
    { "kind": "defbutton", "id": 1, "text": "OK", "rect": [100, 96, 40, 14] },
    { "kind": "button", "id": 2, "text": "Cancel", "rect": [150, 96, 40, 14] }
  ]
})";

// A failed parse is reported here and gives an empty template, so the caller never reads an empty
// optional.
TDialogTemplate Parsed() {
    std::optional<TDialogTemplate> parsed = ParseDialogTemplate(TestTemplate);
    EXPECT_TRUE(parsed.has_value());
    return parsed.value_or(TDialogTemplate{});
}

// Records the commands it is given and when its set-up ran.
class TRecordingDialog : public TTemplateDialog {
public:
    using TTemplateDialog::TTemplateDialog;

    std::vector<int> Commands;
    int SetupRuns = 0;
    // This flag and the next start with the wrong answer, so a set-up that never ran cannot pass
    // the checks on them.
    bool VisibleAtSetup = true;
    bool ControlsAtSetup = false;
    bool KeepOpenOnCancel = false;
    int EndInSetup = 0; // a code to end with in the set-up, as when a control is missing

protected:
    void SetupWindow() override {
        ++SetupRuns;
        VisibleAtSetup = isVisible();
        ControlsAtSetup = Control(16001) != nullptr;
        // Zero stands for "do not end", so it cannot be used as an end code here.
        if (EndInSetup != 0) {
            CloseWindow(EndInSetup);
        }
    }
    void Command(int id) override {
        // The id is recorded before anything is decided, so a cancel that is swallowed below still
        // shows up in the list.
        Commands.push_back(id);
        if (id == IdCancel && KeepOpenOnCancel) {
            return;
        }
        // The base class ends the dialog for OK and Cancel. Returning before this call is what
        // keeps the dialog open.
        TTemplateDialog::Command(id);
    }
};

// The conversion, from the font's own metrics.
QRect Expected(const QFont& font, int x, int y, int w, int h) {
    const QFontMetrics metrics(font);
    const int cx = metrics.averageCharWidth();
    const int cy = metrics.height();
    // A horizontal unit is a quarter of the average character width, a vertical one an eighth of
    // the font height. Adding half the divisor rounds to the nearest pixel: with a width of 6, 40
    // units give (240 + 2) / 4 = 60, and with a height of 13, 14 units give (182 + 4) / 8 = 23.
    auto scale = [](int value, int base, int unit) { return (value * base + unit / 2) / unit; };
    return {scale(x, cx, 4), scale(y, cy, 8), scale(w, cx, 4), scale(h, cy, 8)};
}

TEST(TemplateDialog, ControlsHaveTheirIdsKindsAndGeometry) {
    TRecordingDialog dialog(nullptr, Parsed());
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Numbora - Test"));
    EXPECT_EQ(dialog.DialogFont().family(), QStringLiteral("MS Sans Serif"));
    // DialogFont() keeps the family the template asks for, while QFontInfo tells which family is
    // really used. The check therefore needs a font set-up that maps the one to the other.
    EXPECT_EQ(QFontInfo(dialog.DialogFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog.size(), Expected(dialog.DialogFont(), 0, 0, 200, 120).size());

    struct Case {
        int Id;
        QRect Units;
        const char* Type;
    } const cases[] = {
        {16001, {40, 6, 60, 12}, "QLineEdit"},
        {16002, {8, 24, 60, 10}, "QCheckBox"},
        {16003, {8, 40, 40, 10}, "QRadioButton"},
        {16005, {110, 6, 80, 60}, "QListWidget"},
        {51, {8, 96, 40, 14}, "numbora::TPictureButton"},
        {1, {100, 96, 40, 14}, "numbora::TPictureButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        QWidget* control = dialog.Control(c.Id);
        ASSERT_NE(control, nullptr);
        // The meta-object names the exact class, so a base class or another kind of button would
        // fail here. Both "button" and "defbutton" give a TPictureButton.
        EXPECT_STREQ(control->metaObject()->className(), c.Type);
        EXPECT_EQ(TTemplateDialog::ControlId(control), c.Id);
        // Each control also carries its id in decimal as its object name, which makes it findable
        // by Qt's own lookup.
        EXPECT_EQ(dialog.findChild<QWidget*>(QString::number(c.Id)), control);
        const QRect expected = Expected(dialog.DialogFont(), c.Units.x(), c.Units.y(),
                                        c.Units.width(), c.Units.height());
        EXPECT_EQ(dialog.ToPixels(c.Units), expected);
        // A picture button whose face is far from its slot's size fills the slot.
        EXPECT_EQ(control->geometry(), expected);
    }
    EXPECT_EQ(dialog.Control(9999), nullptr);
    // Control 51 exists but is no line edit, so a typed lookup gives null just as an unknown id
    // does.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(51), nullptr);

    // The label's mnemonic leads to the edit box; the default button is the OK button.
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), dialog.Control(16001));
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(1)->isDefault());
    EXPECT_FALSE(dialog.ControlAs<QPushButton>(51)->isDefault());
}

TEST(TemplateDialog, EscapeAndCloseButtonEndWithTwo) {
    {
        TRecordingDialog dialog(nullptr, Parsed());
        // Execute() does not return until the dialog ends, so the key has to come from the second
        // function, which gets the open dialog.
        EXPECT_EQ(test::RunModal([&] { return dialog.Execute(); },
                                 [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }),
                  IdCancel);
    }
    {
        TRecordingDialog dialog(nullptr, Parsed());
        EXPECT_EQ(test::RunModal([&] { return dialog.Execute(); },
                                 [](QWidget* modal) { modal->close(); }),
                  IdCancel);
        // Closing the window goes through Command() as a cancel, and exactly once; a derived
        // dialog can therefore refuse it in one place.
        EXPECT_EQ(dialog.Commands, std::vector<int>{IdCancel});
    }
}

TEST(TemplateDialog, ADialogThatHandlesCancelStaysOpen) {
    TRecordingDialog dialog(nullptr, Parsed());
    dialog.KeepOpenOnCancel = true;
    bool stillOpen = false;
    EXPECT_EQ(test::RunModal([&] { return dialog.Execute(); },
                             [&](QWidget* modal) {
                                 QTest::keyClick(modal, Qt::Key_Escape);
                                 modal->close();
                                 // Visibility has to be read before CloseWindow(7), which really
                                 // ends the dialog.
                                 stillOpen = modal->isVisible();
                                 dialog.CloseWindow(7);
                             }),
              7);
    EXPECT_TRUE(stillOpen);
    // Two cancels and nothing more: CloseWindow() ends the dialog without passing through
    // Command().
    EXPECT_EQ(dialog.Commands, (std::vector<int>{IdCancel, IdCancel}));
}

TEST(TemplateDialog, EnterPressesTheDefaultButton) {
    TRecordingDialog dialog(nullptr, Parsed());
    EXPECT_EQ(test::RunModal([&] { return dialog.Execute(); },
                             [&](QWidget* modal) {
                                 // With the focus in the list box, Enter can reach OK only by way
                                 // of the dialog's default button, not because OK itself has the
                                 // focus.
                                 dialog.Control(16005)->setFocus();
                                 QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
                             }),
              IdOk);
    EXPECT_EQ(dialog.Commands, std::vector<int>{IdOk});
}

TEST(TemplateDialog, ButtonClicksReachCommandByTheirIds) {
    TRecordingDialog dialog(nullptr, Parsed());
    EXPECT_EQ(test::RunModal(
                  [&] { return dialog.Execute(); },
                  [&](QWidget*) {
                      QTest::mouseClick(dialog.Control(51), Qt::LeftButton);
                      // The point is near the left edge, where the indicator is. Without it the
                      // click would go to the middle of the control, which may lie beyond the
                      // short text and miss.
                      QTest::mouseClick(dialog.Control(16002), Qt::LeftButton, {}, QPoint(4, 6));
                      QTest::mouseClick(dialog.Control(16004), Qt::LeftButton, {}, QPoint(4, 6));
                      QTest::mouseClick(dialog.Control(2), Qt::LeftButton);
                  }),
              IdCancel);
    // The check box and the radio button report their clicks like push buttons, in the order
    // clicked, and only Cancel ends the dialog.
    EXPECT_EQ(dialog.Commands, (std::vector<int>{51, 16002, 16004, IdCancel}));
    EXPECT_TRUE(dialog.ControlAs<QCheckBox>(16002)->isChecked());
}

TEST(TemplateDialog, RadioButtonsOfOneGroupExcludeEachOther) {
    TRecordingDialog dialog(nullptr, Parsed());
    // The first button is switched on before the second, so the check below sees it being switched
    // off and not merely never set.
    dialog.ControlAs<QRadioButton>(16003)->click();
    dialog.ControlAs<QRadioButton>(16004)->click();
    EXPECT_FALSE(dialog.ControlAs<QRadioButton>(16003)->isChecked());
    EXPECT_TRUE(dialog.ControlAs<QRadioButton>(16004)->isChecked());
}

TEST(TemplateDialog, SetupWindowRunsOnceBeforeTheDialogIsShown) {
    TRecordingDialog dialog(nullptr, Parsed());
    // Constructing the dialog must not run the set-up: a virtual call from the base constructor
    // would not reach the derived override.
    EXPECT_EQ(dialog.SetupRuns, 0);
    dialog.Create();
    EXPECT_TRUE(dialog.isVisible());
    // Hiding and showing again must not repeat the set-up, or a dialog would fill its controls
    // twice.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.SetupRuns, 1);
    EXPECT_FALSE(dialog.VisibleAtSetup);
    EXPECT_TRUE(dialog.ControlsAtSetup);
    EXPECT_FALSE(dialog.isModal());
}

TEST(TemplateDialog, ADialogEndedInItsSetupIsNeverShown) {
    // Code 7 is neither OK nor Cancel, so it shows that the code given in the set-up comes back as
    // it is.
    for (const int code : {IdCancel, IdOk, 7}) {
        SCOPED_TRACE(code);
        TRecordingDialog dialog(nullptr, Parsed());
        dialog.EndInSetup = code;
        bool shown = false;
        // Should the dialog open after all, the watch ends it with another code.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&shown] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                // Ending with 99 keeps the test from hanging in an open dialog, and makes the
                // comparison of end codes fail as well.
                modal->done(99);
            }
        });
        watch.start(10);
        EXPECT_EQ(dialog.Execute(), code);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.SetupRuns, 1);
    }
    // The modeless way in, through Create(), has to respect an end in the set-up too.
    TRecordingDialog notice(nullptr, Parsed());
    notice.EndInSetup = IdCancel;
    notice.Create();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.SetupRuns, 1);
}

TEST(TemplateDialog, ReplacedControlTakesThePlaceAndId) {
    TRecordingDialog dialog(nullptr, Parsed());
    // The place is read first, because the old list box is gone after the call.
    const QRect place = dialog.Control(16005)->geometry();
    auto* replacement = new QWidget;
    EXPECT_TRUE(dialog.ReplaceControl(16005, replacement));
    EXPECT_EQ(dialog.Control(16005), replacement);
    EXPECT_EQ(replacement->parentWidget(), &dialog);
    EXPECT_EQ(replacement->geometry(), place);
    // The old control is no longer among the children when the call returns, so two controls never
    // share the id.
    EXPECT_EQ(dialog.findChildren<QListWidget*>().size(), 0);
    auto* stray = new QWidget;
    EXPECT_FALSE(dialog.ReplaceControl(4711, stray));
    // A refused replacement stays with the caller, who has to delete it. An accepted one becomes a
    // child of the dialog, which then owns it.
    delete stray;
}

TEST(TemplateDialog, BrokenTemplatesAreRejected) {
    // Each text breaks one rule: it is no JSON, lacks the id, has a rectangle of three numbers,
    // names an unknown kind of control, or has a control without a rectangle. One bad control is
    // enough to reject the whole template.
    const char* const broken[] = {
        "not json",
        R"({"caption": "no id", "rect": [0, 0, 10, 10]})",
        R"({"id": 1, "rect": [0, 0, 10]})",
        R"({"id": 1, "rect": [0, 0, 10, 10], "controls": [{"kind": "gadget", "rect": [0,0,1,1]}]})",
        R"({"id": 1, "rect": [0, 0, 10, 10], "controls": [{"kind": "edit", "id": 5}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDialogTemplate(text).has_value());
    }
    EXPECT_FALSE(LoadDialogTemplate(4711).has_value());
    TTemplateDialog missing(nullptr, 4711);
    // The constructor cannot return a failure, so a dialog with no template still exists and
    // remembers its number; callers have to ask IsValid().
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.TemplateId(), 4711);
}

TEST(TemplateDialog, LoadingNoticeIsBuiltFromItsTemplate) {
    TTemplateDialog notice(nullptr, DialogLoading);
    ASSERT_TRUE(notice.IsValid());
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Numbora"));
    EXPECT_FALSE(notice.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(notice.size(), notice.ToPixels(QRect(0, 0, 165, 52)).size());
    EXPECT_EQ(notice.palette().color(QPalette::Window), QColor(192, 192, 192));

    auto* label = notice.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Loading previous results..."));
    EXPECT_EQ(label->geometry(), notice.ToPixels(QRect(52, 22, 95, 8)));
    // The alignment also holds vertical flags, so only the one bit is tested.
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);

    auto* picture = notice.ControlAs<TPictureButton>(ControlAboutPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsPictureOnly());
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
    const QRect place = notice.ToPixels(QRect(8, 10, 28, 30));
    // Only the position is sure to come from the template; the size may follow the picture.
    EXPECT_EQ(picture->pos(), place.topLeft());
    // The picture button takes the size of its picture, when there is one.
    EXPECT_EQ(picture->size(),
              HasBitmap(BitmapAbout) ? LoadBitmap(BitmapAbout).size() : place.size());

    auto* shade = notice.findChild<TShade*>();
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->Kind(), TShade::TKind::SunkenGroup);
    EXPECT_EQ(shade->geometry(), notice.ToPixels(QRect(44, 10, 112, 32)));
}

TEST(TemplateDialog, AboutBoxHasPictureVersionLineAndOk) {
    TTemplateDialog about(nullptr, DialogAbout);
    ASSERT_TRUE(about.IsValid());
    ASSERT_NE(about.ControlAs<TPictureButton>(ControlAboutPicture), nullptr);
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    // The version line is looked for by its text among all the labels, so its place in the
    // template does not matter.
    const bool hasVersion = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Numbora Version 2.0");
    });
    EXPECT_TRUE(hasVersion);
    auto* ok = about.ControlAs<QPushButton>(IdOk);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    // The 64 x 64 picture fits in the box beside the text.
    const QRect picture(about.Control(ControlAboutPicture)->pos(), QSize(64, 64));
    EXPECT_TRUE(about.rect().contains(picture));
    for (const QLabel* label : labels) {
        EXPECT_FALSE(label->geometry().intersects(picture)) << label->text().toStdString();
    }
    EXPECT_FALSE(ok->geometry().intersects(picture));
    EXPECT_EQ(test::RunModal([&] { return about.Execute(); },
                             [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }),
              IdOk);
}

} // namespace
} // namespace numbora
