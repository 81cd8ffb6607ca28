// Commands by id: menus greyed by their enablers, accelerators that ask the enablers again,
// Enter as Ctrl+M.

#include "platform/accelerators.h"
#include "platform/command_router.h"
#include "platform/menu_resource.h"
#include "platform/resource_ids.h"
#include "platform/template_dialog.h"
#include "tests/support/modal_driver.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

// Key has two meanings: with VirtualKey set it is a Qt key, otherwise a character code. Ctrl with
// a letter gives the letter's place in the alphabet, so code 2 is Ctrl+B and code 20 is Ctrl+T.
TEST(Accelerators, MainTableHoldsF1AndTheCharacterKeys) {
    const std::optional<TAcceleratorTable> table = LoadAcceleratorTable(AcceleratorsMain);
    ASSERT_TRUE(table.has_value());
    struct Case {
        bool VirtualKey;
        int Key;
        int Command;
    } const expected[] = {{true, Qt::Key_F1, 100}, {false, 1, 104},  {false, 2, 107},
                          {false, 5, 113},         {false, 13, 105}, {false, 18, 112},
                          {false, 20, 106},        {false, 22, 109}};
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(table->Keys.size(), std::size(expected));
    for (size_t i = 0; i < table->Keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->Keys[i].VirtualKey, expected[i].VirtualKey);
        EXPECT_EQ(table->Keys[i].Key, expected[i].Key);
        EXPECT_EQ(table->Keys[i].Command, expected[i].Command);
    }
}

TEST(Accelerators, KeysTypeTheirCharacterCodes) {
    // With Ctrl the code is the letter's place in the alphabet, A as 1 and V as 22, and Shift
    // changes nothing. Return and the keypad's Enter type "\r", which is 13 like Ctrl+M. Alt,
    // alone or with Ctrl, gives 0, as does a function key: there is no character to look up.
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        int Code;
    } const cases[] = {
        {Qt::Key_A, Qt::ControlModifier, {}, 1},
        {Qt::Key_M, Qt::ControlModifier, {}, 13},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, {}, 22},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 'a'},
        {Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), 0},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, {}, 0},
        {Qt::Key_F1, Qt::NoModifier, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, c.Text);
        EXPECT_EQ(CharacterCode(event), c.Code);
    }
}

// A frame with the main menu and accelerators, its commands recorded.
class Commands : public ::testing::Test {
protected:
    // The menu has to be built before the router is attached to it, and the window has to be on
    // the screen before the client can take the focus that the key tests rely on.
    void SetUp() override {
        ASSERT_TRUE(BuildMenu(Frame.menuBar(), MenuMain));
        // The frame owns the client from here on and deletes it with itself.
        Frame.setCentralWidget(Client);
        Client->setFocusPolicy(Qt::StrongFocus);
        Router = new TCommandRouter(&Frame);
        Router->AttachMenu(Frame.menuBar());
        Router->SetAccelerators(LoadAcceleratorTable(AcceleratorsMain).value());
        // These handlers only record their number, so a test can compare what ran, how often and
        // in which order.
        for (int id : {100, 104, 105, 106, 107, 109, 112, 113, 116}) {
            Router->SetHandler(id, [this, id] { Ran.push_back(id); });
        }
        // The enablers read the fixture's members each time they are asked. A test changes the
        // answer by setting Markov or HaveResults, without registering anything again.
        Router->SetEnabler(105, [this] { return Markov; });
        Router->SetEnabler(106, [this] { return HaveResults; });
        Router->SetEnabler(107, [this] { return HaveResults; });
        Frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
        Client->setFocus();
    }

    // Looks for a top-level menu by its exact text, ampersand included, and gives null if there is
    // none.
    QMenu* Popup(const char* title) const {
        for (QAction* action : Frame.menuBar()->actions()) {
            if (action->text() == QLatin1String(title)) {
                return action->menu();
            }
        }
        return nullptr;
    }

    QMainWindow Frame;
    QWidget* Client = new QWidget;
    TCommandRouter* Router = nullptr;
    std::vector<int> Ran;
    // At the start command 105 is allowed, while 106 and 107 are refused until HaveResults is set.
    bool Markov = true;
    bool HaveResults = false;
};

TEST_F(Commands, OpeningAMenuGreysWhatItsEnablersRefuse) {
    QMenu* statistics = Popup("&Statistics");
    ASSERT_NE(statistics, nullptr);
    statistics->popup(QPoint(0, 0));
    EXPECT_FALSE(FindCommand(statistics, 106)->isEnabled());
    EXPECT_FALSE(FindCommand(statistics, 107)->isEnabled());
    // The items are brought up to date as the menu opens, so it has to be closed and opened again
    // to show a changed answer.
    statistics->hide();

    HaveResults = true;
    statistics->popup(QPoint(0, 0));
    EXPECT_TRUE(FindCommand(statistics, 106)->isEnabled());
    statistics->hide();

    // Commands without an enabler stay available.
    QMenu* configuration = Popup("&Configuration");
    Markov = false;
    configuration->popup(QPoint(0, 0));
    EXPECT_FALSE(FindCommand(configuration, 105)->isEnabled());
    EXPECT_TRUE(FindCommand(configuration, 112)->isEnabled());
    configuration->hide();
}

TEST_F(Commands, ChosenItemsRunOnceEvenInNestedPopups) {
    // The lookup starts at the menu bar and goes down into nested menus. A parent menu also
    // reports what is triggered in its submenu, so a router that listened to both without care
    // would record 116 twice.
    FindCommand(Frame.menuBar(), 116)->trigger(); // Configuration > Calculation Mode
    FindCommand(Frame.menuBar(), 113)->trigger();
    EXPECT_EQ(Ran, (std::vector<int>{116, 113}));
}

TEST_F(Commands, AGreyedCommandDoesNotRunFromItsKey) {
    // Ctrl+B is code 2 for command 107 and Ctrl+T is code 20 for 106; both depend on HaveResults,
    // which is still false.
    QTest::keyClick(Client, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(Client, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Ran.empty());
    // The enabler is asked at the key press, not only when a menu opened.
    HaveResults = true;
    // No menu was opened since HaveResults changed, so the command can run only if its enabler is
    // asked again now.
    QTest::keyClick(Client, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Ran, std::vector<int>{107});
}

TEST_F(Commands, EnterRunsTheCtrlMCommandWhenItIsEnabled) {
    // Return types code 13, the same as Ctrl+M, and the table leads that code to 105. Both keys go
    // through the same entry and the same enabler.
    QTest::keyClick(Client, Qt::Key_Return);
    QTest::keyClick(Client, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Ran, (std::vector<int>{105, 105}));
    Markov = false;
    QTest::keyClick(Client, Qt::Key_Return);
    EXPECT_EQ(Ran, (std::vector<int>{105, 105}));
}

TEST_F(Commands, EachKeyRunsItsCommand) {
    // Without results Ctrl+T would be refused and 106 would be missing at the end of the list.
    HaveResults = true;
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
    } const keys[] = {{Qt::Key_F1, Qt::NoModifier},     {Qt::Key_A, Qt::ControlModifier},
                      {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_E, Qt::ControlModifier},
                      {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_T, Qt::ControlModifier},
                      {Qt::Key_F1, Qt::ShiftModifier},  {Qt::Key_A, Qt::NoModifier}};
    for (const Case& key : keys) {
        QTest::keyClick(Client, static_cast<Qt::Key>(key.Key), key.Modifiers);
    }
    // Eight keys give six commands: F1 with Shift does not match the plain F1 entry, and "a"
    // without Ctrl is an ordinary character with no entry.
    EXPECT_EQ(Ran, (std::vector<int>{100, 104, 109, 113, 112, 106}));
}

TEST_F(Commands, KeysDoNothingWhileAModalDialogIsOpen) {
    TTemplateDialog dialog(&Frame, DialogAbout);
    test::RunModal([&] { dialog.Execute(); },
                   [&](QWidget* modal) {
                       // The key goes straight to the client behind the dialog. Ctrl+A would run
                       // 104 at any other time, as it has no enabler.
                       QTest::keyClick(Client, Qt::Key_A, Qt::ControlModifier);
                       // The dialog has to be closed from inside the action, so that Execute can
                       // return and the test can go on.
                       dialog.CloseWindow(IdCancel);
                       (void)modal;
                   });
    EXPECT_TRUE(Ran.empty());
}

// The virtual pair: one object answers for every command without its own handler.
class TTarget : public TCommandTarget {
public:
    // The number is recorded before the answer is given, so a command that the target does not
    // handle still shows that it was asked.
    bool Command(int id) override {
        Ran.push_back(id);
        return id != 4711;
    }
    // 106 is refused here on purpose: the router has an enabler of its own for it, and the test
    // shows which of the two counts.
    bool CommandEnabled(int id) const override { return id != 106 && id != 108; }
    std::vector<int> Ran;
};

TEST_F(Commands, ATargetHandlesWhatHasNoHandlerOfItsOwn) {
    TTarget target;
    Router->SetTarget(&target);
    // 121 has neither a handler nor an enabler in the router, so the target answers for both.
    EXPECT_TRUE(Router->Dispatch(121));
    EXPECT_FALSE(Router->Dispatch(4711)); // not handled
    EXPECT_TRUE(Router->Dispatch(104));   // its own handler
    HaveResults = true;
    EXPECT_TRUE(Router->Dispatch(106));   // its own enabler wins
    EXPECT_FALSE(Router->IsEnabled(108)); // the target greys it
    EXPECT_FALSE(Router->Dispatch(108));
    // 108 is missing because a refused command is stopped before it reaches Command. 4711 is there
    // because it was enabled and only then turned down.
    EXPECT_EQ(target.Ran, (std::vector<int>{121, 4711}));
    EXPECT_EQ(Ran, (std::vector<int>{104, 106}));
    // The target is a local object and ends before the fixture's router does, so the router must
    // let go of it here.
    Router->SetTarget(nullptr);
}

} // namespace
} // namespace numbora
