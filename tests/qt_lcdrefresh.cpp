// The LCD picture's repaints: none for a frame whose bytes did not change, at most one per refresh
// of the screen however fast the frames come, and always the newest frame in the end.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstring>

#include "core/hooks.h"
#include "core/state.h"
#include "engine/lcdpanel.h"
#include "lcd/lcd.h"
#include "window/imagebox.h"
#include "window/lcdrefresh.h"
#include "window/presenter.h"
#include "tests/qt_app.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A frame that differs from every other number's.
void DrawFrame(int number) {
    LcdClear();
    std::memcpy(LcdBuffer + 300, &number, sizeof number);
}

QImage PictureOf(const uint8_t (&buffer)[LCD_BYTES], LcdColours colours = {}) {
    QImage picture = NewLcdImage();
    PresentLcd(picture, buffer, colours);
    return picture;
}

class LcdRepaints : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();
    PaintCounter counter{form->Image1};

    LcdRefresh* refresh = form->findChild<LcdRefresh*>();

    // Handles events until every paint the window wants is done.
    void Settle() {
        WaitFor([] { return false; }, 100);
    }
    // The display memory as it stands, in the panel's colours, as the window hands it over.
    void Present() { refresh->Present(LcdBuffer, LcdPanelColours()); }
};

TEST_F(LcdRepaints, SameBytesAgainAreNotRepainted) {
    DrawFrame(1);
    Present();
    Settle();
    const int paints = counter.paints;
    ASSERT_GE(paints, 1);
    for (int cycle = 0; cycle < 20; ++cycle) {
        DrawFrame(1);  // the same picture drawn again, as every cycle draws it
        Present();
        QApplication::processEvents();
    }
    Settle();
    EXPECT_EQ(counter.paints, paints);
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_EQ(form->Image1->Picture(), PictureOf(LcdBuffer));
}

TEST_F(LcdRepaints, AChangedFrameIsShown) {
    DrawFrame(1);
    Present();
    Settle();
    const int paints = counter.paints;
    DrawFrame(2);
    Present();
    Settle();
    EXPECT_GT(counter.paints, paints);
    EXPECT_EQ(form->Image1->Picture(), PictureOf(LcdBuffer));
}

// The same bytes under another contrast or backlight are another picture: the hook changes the
// panel's colours, and the next frame is painted in them.
TEST_F(LcdRepaints, TheSameBytesInNewColoursAreShown) {
    DrawFrame(1);
    Present();
    Settle();
    int paints = counter.paints;
    State.Contrast = 10;
    ApplyContrast();
    DrawFrame(1);
    Present();
    Settle();
    EXPECT_GT(counter.paints, paints);
    EXPECT_EQ(form->Image1->Picture(), PictureOf(LcdBuffer, LcdColoursFor(10, true)));
    paints = counter.paints;
    BacklightOff();
    Present();
    Settle();
    EXPECT_GT(counter.paints, paints);
    EXPECT_EQ(form->Image1->Picture(), PictureOf(LcdBuffer, LcdColoursFor(10, false)));
}

// Frames as fast as the loop makes them, each one different: the repaints keep to the refresh
// interval, and the last frame is the one left on the screen.
TEST_F(LcdRepaints, AtMostOneRepaintPerRefreshAndTheNewestFrameLast) {
    ASSERT_NE(refresh, nullptr);
    const qint64 intervalNs = refresh->RefreshIntervalNs();
    ASSERT_GT(intervalNs, 0);
    Settle();
    const int paints = counter.paints;
    QElapsedTimer clock;
    clock.start();
    int frames = 0;
    while (clock.elapsed() < 300) {
        DrawFrame(++frames);
        Present();
        QApplication::processEvents();
    }
    Settle();
    const qint64 elapsedNs = clock.nsecsElapsed();
    ASSERT_GT(frames, 50);
    const int repaints = counter.paints - paints;
    EXPECT_GE(repaints, 2);
    EXPECT_LE(repaints, elapsedNs / intervalNs + 1) << frames << " frames";
    EXPECT_EQ(form->Image1->Picture(), PictureOf(LcdBuffer));
}

}  // namespace
