// The frame and the main window's life cycle: the fixed frame around the 500 x 375 client,
// the background picture for the screen's depth, the start-up sequence that runs once after
// the first paint, and the loading of the last results.

#include "platform/bitmaps.h"
#include "platform/menu_resource.h"
#include "platform/qt_message_boxes.h"
#include "records/entries.h"
#include "records/results.h"
#include "shell/prediction_window.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/scripted_message_boxes.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace numbora::test {
namespace {

using Steps = std::vector<std::string>;

TEST_F(TShellTest, TheFrameFitsItsClientExactlyAndCannotBeResized) {
    Frame->show();
    const QWidget* client = Frame->centralWidget();
    ASSERT_EQ(client, Spy);
    // The client starts right under the menu bar, so the bar's height is both the client's top
    // edge and the amount the frame is taller than 375.
    EXPECT_EQ(client->geometry(), QRect(0, Frame->menuBar()->height(), 500, 375));
    EXPECT_EQ(Frame->size(), QSize(500, Frame->menuBar()->height() + 375));
    // Qt fixes a window's size by making its minimum and maximum equal. If they differed, the user
    // could drag the border and the picture would no longer fit.
    EXPECT_EQ(Frame->minimumSize(), Frame->maximumSize());

    const Qt::WindowFlags flags = Frame->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // No parent: centred on the screen.
    const QRect screen = Frame->screen()->geometry();
    // frameGeometry() includes the window manager's border and title bar, which size() leaves out,
    // so it is the decorated window that has to be centred.
    const QRect frame = Frame->frameGeometry();
    EXPECT_EQ(frame.x(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), (screen.height() - frame.height()) / 2);
}

TEST_F(TShellTest, BackgroundPictureFollowsTheScreenColourDepth) {
    if (!HasBitmap(Bitmap16Colour) || !HasBitmap(Bitmap256Colour)) {
        GTEST_SKIP() << "the background pictures are not built in";
    }
    struct Case {
        int Depth;
        bool Dib;
    };
    // 4 and 8 bits are the two sides of the switch: up to 4 the window keeps a plain bitmap, from
    // 8 on a DIB with its palette.
    const Case cases[] = {{1, false}, {4, false}, {8, true}, {16, true}, {24, true}, {32, true}};
    for (const Case& c : cases) {
        // The depth is set before the window is built and set up, so it is in force whenever the
        // window reads it. A new window for each case keeps one depth's picture out of the next.
        OverrideScreenColourDepth(c.Depth);
        TNumbora window;
        window.SetupWindow();
        EXPECT_EQ(window.BackgroundDib.has_value(), c.Dib) << c.Depth;
        EXPECT_EQ(window.BackgroundPalette.has_value(), c.Dib) << c.Depth;
        EXPECT_EQ(window.BackgroundBitmap.has_value(), !c.Dib) << c.Depth;
        EXPECT_EQ(window.size(), QSize(500, 375));
        if (c.Dib) {
            // An indexed pixel is one byte, so a palette of 256 entries covers every value a pixel
            // can hold.
            EXPECT_EQ(window.BackgroundDib->format(), QImage::Format_Indexed8);
            EXPECT_EQ(window.BackgroundPalette->size(), 256);
        }
    }
    // The override belongs to no window and would otherwise leave 32 bits set for later tests. The
    // checks in the loop are EXPECTs, which do not return, so a failed case still gets here.
    OverrideScreenColourDepth(std::nullopt);
}

TEST_F(TShellTest, ThePictureFillsTheWindow) {
    if (!HasBitmap(Bitmap256Colour)) {
        GTEST_SKIP() << "the background pictures are not built in";
    }
    // grab() paints the window, and a first paint begins the start-up. With the flag already set,
    // the grab shows the picture alone.
    Spy->StartupDone = 1;
    const QImage shown = Spy->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = LoadBitmapImage(Bitmap256Colour).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    // On a 500 x 375 picture (499, 374) is the last pixel, so the two opposite corners reveal a
    // shifted or scaled picture that the centre alone might hide.
    for (const QPoint point : {QPoint(0, 0), QPoint(499, 374), QPoint(250, 187), QPoint(13, 300)}) {
        EXPECT_EQ(shown.pixel(point), picture.pixel(point)) << point.x() << "," << point.y();
    }
}

TEST_F(TShellTest, StartupRunsOnceRightAfterTheFirstPaint) {
    TScriptedMessageBoxes boxes;
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    // The first paint marks the start-up as begun, but nothing is loaded inside it.
    Spy->grab();
    EXPECT_TRUE(Spy->IsStartupDone());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Spy->Results, nullptr);

    Frame->show();
    // QTRY_COMPARE runs the event loop while it waits, and that is where the start-up left pending
    // by the first paint gets its turn.
    QTRY_COMPARE(finished.count(), 1);
    EXPECT_EQ(Spy->Steps, StartupSteps);
    EXPECT_EQ(Spy->LoadingNotice(), nullptr);

    Spy->Steps.clear();
    for (int i = 0; i < 3; ++i) {
        // repaint() paints at once, while update() only queues a paint that processEvents()
        // delivers. Neither way of painting may start the sequence again.
        Spy->repaint();
        Spy->update();
        QApplication::processEvents();
    }
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(Spy->Steps, Steps());
}

TEST_F(TShellTest, FirstRunStartsWithDefaultsAndEmptyCollections) {
    TScriptedMessageBoxes boxes;
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    Frame->show();
    QTRY_COMPARE(finished.count(), 1);

    EXPECT_EQ(Frame->windowTitle(), QStringLiteral("Numbora - Markov Chains"));
    for (int id : {IdMarkovChains, IdInputCard, IdOutputCard}) {
        EXPECT_TRUE(Spy->IsCommandChecked(id)) << id;
    }
    for (int id : {IdRandom, IdLeastFrequent, IdMostFrequent, IdInputDialog, IdOutputNumbers,
                   IdAutoSave, IdIncludeBonus}) {
        EXPECT_FALSE(Spy->IsCommandChecked(id)) << id;
    }
    ASSERT_NE(Spy->Results, nullptr);
    ASSERT_NE(Spy->Entries, nullptr);
    EXPECT_EQ(Spy->Results->GetCount(), 0);
    EXPECT_EQ(Spy->Entries->GetCount(), 0);
    EXPECT_EQ(Spy->Results->GetName(true), "<untitled>");
    EXPECT_EQ(Spy->PredictionWindow, nullptr);
    EXPECT_EQ(Spy->Weight, (TWeights{4, 3, 2, 1, 0}));
    EXPECT_EQ(Spy->Prediction, (std::array<int16_t, 7>{}));
    EXPECT_TRUE(boxes.Events().empty());
}

TEST_F(TShellTest, StartupLoadsTheLastResultsAndShowsThePrediction) {
    QFile file(QString::fromStdString(Path("draws.lot")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("19/11/1994,3,12,17,25,33,41,7\r\n26/11/1994,3,12,20,25,34,44,9\r\n");
    // Closing flushes the text to disk. The start-up reads the file by name, so buffered lines
    // would be missing from the collection.
    file.close();
    // The name has to be in slot 0 before the frame is shown, because the first paint sets off the
    // loading.
    Spy->ResultFile[0] = Path("draws.lot");

    TScriptedMessageBoxes boxes;
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    Frame->show();
    QTRY_COMPARE(finished.count(), 1);

    ASSERT_NE(Spy->Results, nullptr);
    EXPECT_EQ(Spy->Results->GetCount(), 2);
    ASSERT_NE(Spy->PredictionWindow, nullptr);
    EXPECT_TRUE(Spy->PredictionWindow->isVisible());
    // The seventh place is left out: only the first six are in ascending order. Being sorted, they
    // are all at least 1 if the front one is, so no place was left at zero.
    const auto six = std::span(Spy->Prediction).first(6);
    EXPECT_TRUE(std::is_sorted(six.begin(), six.end()));
    EXPECT_GE(six.front(), 1);
    // The pair drawn twice, 3 and 12, scores highest.
    EXPECT_NE(std::find(six.begin(), six.end(), 3), six.end());
    EXPECT_NE(std::find(six.begin(), six.end(), 12), six.end());
    EXPECT_TRUE(boxes.Events().empty());
}

TEST_F(TShellTest, AFileThatCannotBeReadIsReportedOverTheLoadingNotice) {
    Spy->ResultFile[0] = Path("missing.lot");
    // One answer is scripted for the one box expected. The ASSERT on the count below also guards
    // the access to element 0.
    TScriptedMessageBoxes boxes({TAnswer::Cancel});
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    Frame->show();
    QTRY_COMPARE(finished.count(), 1);

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Owner, WindowHandle(Spy));
    // The collection stays, empty but bound to its file.
    ASSERT_NE(Spy->Results, nullptr);
    EXPECT_EQ(Spy->Results->GetCount(), 0);
    EXPECT_EQ(Spy->Results->GetName(true), Path("missing.lot"));
}

TEST_F(TShellTest, ClosingTheFrameDestroysTheWindowAndItsCollections) {
    TScriptedMessageBoxes boxes;
    QSignalSpy finished(Spy, &TNumbora::StartupFinished);
    Frame->show();
    QTRY_COMPARE(finished.count(), 1);
    Frame->Router()->Dispatch(IdRandom);
    ASSERT_NE(Spy->PredictionWindow, nullptr);
    // A QPointer turns null when its object is destroyed, so it can still be asked after the frame
    // is gone. Spy is the frame's client and dangles after the reset.
    QPointer<QWidget> prediction = Spy->PredictionWindow.get();
    QPointer<QWidget> client = Spy;
    Frame.reset();
    EXPECT_TRUE(prediction.isNull());
    EXPECT_TRUE(client.isNull());
}

} // namespace
} // namespace numbora::test
