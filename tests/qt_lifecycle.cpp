// The power cycle as the window delivers it: the first look, the splash painted in view and the
// loop's frames painted hidden, "OFF" in the splash forgotten, "ON" restarting without nesting,
// and closing the window ending the program.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "core/screen.h"
#include "core/state.h"
#include "lcd/lcd.h"
#include "window/startup.h"
#include "engine/instrument.h"
#include "window/colours.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"
#include "tests/qt_app.h"
#include "ui/screens.h"

namespace {

constexpr int SPLASH_FRAMES = 80;
constexpr int WATCHDOG_MS = 20000;

// Form1 that notes, for every frame it is asked to paint, whether the LCD image was in view (not
// between the loop's HideLcdImage and ShowLcdImage), when it was painted, and what.
class RecordingForm1 : public Form1 {
public:
    RecordingForm1() : Form1(FaceJpeg, FaceJpegSize) {}
    std::vector<bool> shownWhenPainted;
    bool imageHidden = false;
    std::vector<std::chrono::nanoseconds> paintedAt;
    std::vector<std::vector<uint8_t>> pictures;
    void HideLcdImage() override {
        imageHidden = true;
        Form1::HideLcdImage();
    }
    void ShowLcdImage() override {
        imageHidden = false;
        Form1::ShowLcdImage();
    }
    void PresentLcd() override {
        paintedAt.push_back(MonotonicNow());
        shownWhenPainted.push_back(!imageHidden);
        pictures.emplace_back(LcdBuffer, LcdBuffer + LCD_BYTES);
        Form1::PresentLcd();
    }
    int Frames() const { return static_cast<int>(shownWhenPainted.size()); }
    // Main-loop cycles painted since frame `from`: the ones painted with the image hidden.
    int CyclesSince(int from = 0) const {
        return static_cast<int>(
            std::count(shownWhenPainted.begin() + from, shownWhenPainted.end(), false));
    }
};

class PowerCycle : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ResetProgram();
        form = std::make_unique<RecordingForm1>();
        form->show();
    }

    // Clicks "ON"; `step` runs in every PumpMessages, from the window's event handling, that is
    // between frames and cycles. Returns when PowerOn does.
    void RunOn(const std::function<void()>& step) {
        QTimer script;
        QObject::connect(&script, &QTimer::timeout, step);
        script.start(0);
        QTimer watchdog;  // a cycle that never ends fails the test instead of hanging it
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            RequestClose();
        });
        watchdog.start(WATCHDOG_MS);
        Click(form->Button1);
        ASSERT_FALSE(timedOut) << "the power cycle did not end";
        EXPECT_FALSE(PowerCycleActive());
    }

    std::unique_ptr<RecordingForm1> form;
    bool timedOut = false;
};

// The LCD picture's painted area, 228 x 128, all in the unlit colour.
bool BlankLcd(const QImage& picture) {
    if (picture.size() != QSize(229, 133)) return false;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 228; ++x)
            if (picture.pixel(x, y) != clInactiveBorder) return false;
    return true;
}

TEST_F(PowerCycle, BeforeTheFirstOnTheLampIsDarkAndTheLcdBlank) {
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));
    EXPECT_TRUE(BlankLcd(form->Image1->Picture()));
    EXPECT_EQ(form->Label13->text(), "1");
    EXPECT_EQ(form->TrackBar1->value(), 1);
    EXPECT_EQ(State.CurrentScreen, nullptr);
    EXPECT_FALSE(PowerCycleActive());
}

// "OFF" in the blink's red half of an alarm: the lamp goes dark and the LCD blank at once, and
// keys pressed afterwards still wait in the mailbox.
TEST_F(PowerCycle, AfterOffTheLampIsDarkAndTheLcdBlank) {
    form->TrackBar1->setValue(3000);  // 60000 RPM: an alarm
    bool sawRed = false;
    RunOn([&] {
        if (form->CyclesSince() < 1) return;
        if (form->Shape1->BrushColour() == QColor(255, 0, 0) && !sawRed) {
            sawRed = true;
            EXPECT_FALSE(BlankLcd(form->Image1->Picture()));
            Click(form->Button2);
        }
    });
    ASSERT_TRUE(sawRed);
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));
    EXPECT_TRUE(WaitFor([this] { return BlankLcd(form->Image1->Picture()); }, 1000));
    EXPECT_EQ(form->Label13->text(), "3000");
    Click(form->Image6);
    Click(form->Image5);
    EXPECT_EQ(State.PendingKey, keyF2);
}

TEST_F(PowerCycle, SplashIsPaintedInViewAndTheLoopWithTheImageHidden) {
    RunOn([this] {
        if (form->CyclesSince() >= 5) Click(form->Button2);
    });
    ASSERT_GE(form->Frames(), SPLASH_FRAMES + 5 + 1);
    for (int i = 0; i < SPLASH_FRAMES; ++i) EXPECT_TRUE(form->shownWhenPainted[i]) << i;
    for (int i = SPLASH_FRAMES; i < form->Frames() - 1; ++i)
        EXPECT_FALSE(form->shownWhenPainted[i]) << i;
    EXPECT_TRUE(form->shownWhenPainted.back());  // the blank LCD after "OFF", in view
    EXPECT_FALSE(form->imageHidden);  // shown again after each cycle
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_EQ(form->Label13->text(), "1");                      // the slider was sampled
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));  // no alarm: maroon
    EXPECT_EQ(State.CurrentScreen, ScreenMain);
}

// The splash is paced: frame k is painted no sooner than 25 k ms after frame 0. Only this lower
// bound is tested; a loaded machine may well paint later.
TEST_F(PowerCycle, NoSplashFrameIsPaintedBeforeItsTime) {
    RunOn([this] {
        if (form->CyclesSince() >= 1) Click(form->Button2);
    });
    ASSERT_GE(form->Frames(), SPLASH_FRAMES);
    for (int k = 1; k < SPLASH_FRAMES; ++k)
        EXPECT_GE(form->paintedAt[k] - form->paintedAt[0], std::chrono::milliseconds(25 * k))
            << "frame " << k;
}

// Closing the window or "ON" while the splash waits for a frame's time acts within that frame.
TEST_F(PowerCycle, CloseDuringTheSplashEndsItWithinTheFrame) {
    int closedAt = -1;
    RunOn([&] {
        if (closedAt < 0 && form->Frames() == 10) {
            closedAt = form->Frames();
            form->close();
        }
    });
    EXPECT_EQ(10, closedAt);
    EXPECT_EQ(closedAt, form->Frames());  // no frame was painted after the close
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PowerCycle, OnDuringTheSplashStartsItOverWithinTheFrame) {
    int restartAt = -1;
    RunOn([&] {
        if (restartAt < 0 && form->Frames() == 10) {
            restartAt = form->Frames();
            Click(form->Button1);
        } else if (restartAt >= 0 && form->CyclesSince() >= 1) {
            Click(form->Button2);
        }
    });
    ASSERT_EQ(10, restartAt);
    ASSERT_GE(form->Frames(), restartAt + SPLASH_FRAMES + 1);
    // The next frame painted is frame 0 again, and a whole splash follows before the loop.
    EXPECT_EQ(form->pictures[0], form->pictures[restartAt]);
    EXPECT_NE(form->pictures[restartAt - 1], form->pictures[restartAt]);
    for (int i = restartAt; i < restartAt + SPLASH_FRAMES; ++i)
        EXPECT_TRUE(form->shownWhenPainted[i]) << i;
    EXPECT_FALSE(form->shownWhenPainted[restartAt + SPLASH_FRAMES]);
}

TEST_F(PowerCycle, OffDuringTheSplashIsForgotten) {
    int offInFrame = -1;
    RunOn([&] {
        if (offInFrame < 0) {
            offInFrame = form->Frames();
            Click(form->Button2);
        } else if (form->CyclesSince() >= 3) {
            Click(form->Button2);
        }
    });
    EXPECT_LT(offInFrame, SPLASH_FRAMES);
    EXPECT_GE(form->CyclesSince(), 3);  // the main loop ran after all
}

TEST_F(PowerCycle, OnWhileRunningRestartsWithoutASecondLoop) {
    int restartFrom = -1;
    bool nestedOnReturned = false;
    int offClicks = 0;
    RunOn([&] {
        if (restartFrom < 0 && form->CyclesSince() >= 3) {
            State.Contrast = 99;  // a setting changed in use; power-on restores the factory 37
            restartFrom = form->Frames();
            Click(form->Button1);
            nestedOnReturned = PowerCycleActive();  // came straight back: only a request
        } else if (restartFrom >= 0 && form->CyclesSince(restartFrom) >= 3) {
            ++offClicks;
            Click(form->Button2);
        }
    });
    EXPECT_TRUE(nestedOnReturned);
    EXPECT_EQ(offClicks, 1);  // one "OFF" ended the one power cycle
    EXPECT_EQ(State.Contrast, 37);
    // The splash played again from its first frame, in view, right after the interrupted cycle.
    ASSERT_GE(form->Frames(), restartFrom + SPLASH_FRAMES);
    for (int i = restartFrom; i < restartFrom + SPLASH_FRAMES; ++i)
        EXPECT_TRUE(form->shownWhenPainted[i]) << i;
}

TEST_F(PowerCycle, TimersKeepTickingInsideTheLoop) {
    uint8_t ticksAtStart = 0;
    bool started = false;
    RunOn([&] {
        if (!started && form->CyclesSince() >= 1) {
            started = true;
            ticksAtStart = State.SecondTicks;
        } else if (started && State.SecondTicks != ticksAtStart) {
            Click(form->Button2);
        }
    });
    EXPECT_TRUE(started);
}

TEST_F(PowerCycle, KeyFastSetsTheKeyStepFromTheNextCycle) {
    int checkedAt = -1;
    RunOn([&] {
        if (checkedAt < 0 && form->CyclesSince() >= 1) {
            EXPECT_EQ(State.KeyStep, 1);
            Click(form->CheckBox3);
            checkedAt = form->Frames();
        } else if (checkedAt >= 0 && form->CyclesSince(checkedAt) >= 1) {
            Click(form->Button2);
        }
    });
    EXPECT_EQ(State.KeyStep, 10);
}

// Through the menu by clicks, one per cycle: with "KeyFast" checked one clockwise turn on the
// PUL/REV line adds 10 pulses per revolution (0.10).
TEST_F(PowerCycle, KeyFastMakesOneTurnOnThePulsesLineAddTen) {
    QWidget* const push = form->Image5;
    QWidget* const clockwise = form->Button3;
    const std::vector<QWidget*> clicks = {
        push,                                                            // the main menu
        clockwise, clockwise,       clockwise, clockwise,    push,       // RPM SETUP
        clockwise, clockwise,       clockwise, clockwise,    clockwise,  // the PUL/REV line
        push,      form->CheckBox3, clockwise, form->Button2};
    std::size_t next = 0;
    int clickedAt = -1;
    RunOn([&] {
        if (form->CyclesSince() < 1 || next == clicks.size()) return;
        if (clickedAt >= 0 && form->CyclesSince(clickedAt) < 1) return;
        Click(clicks[next++]);
        clickedAt = form->Frames();
    });
    EXPECT_EQ(next, clicks.size());
    EXPECT_EQ(State.CurrentScreen, ScreenRpmSetup);
    EXPECT_EQ(State.Cursor, 5);
    EXPECT_EQ(State.Editing, 1);
    EXPECT_EQ(State.PulsesPerRev100, 610u);
}

TEST_F(PowerCycle, ClosingTheWindowEndsTheLoopAfterItsCycle) {
    int closedAt = -1;
    RunOn([&] {
        if (closedAt < 0 && form->CyclesSince() >= 3) {
            closedAt = form->Frames();
            form->close();
        }
    });
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Frames(), closedAt);  // no cycle started after the close
}

// The whole program: the application's event loop, "ON", then the window closed.
struct CloseCase {
    const char* name;
    bool pressOn;
    int closeAfterTicks;  // with "ON": closed at this script tick inside the main loop
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ProgramClose, ProgramEndsWithExitCodeZero) {
    TestApplication();
    ResetProgram();
    const CloseCase c = GetParam();
    bool onReturned = false;
    int ticks = 0;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        Form1* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form1*>(w)) form = f;
        if (!form || !form->isVisible()) return;
        script.setInterval(2);
        if (!c.pressOn) {
            form->close();
            return;
        }
        if (!PowerCycleActive() && !onReturned) {
            form->Button1->click();  // runs the power cycle; back here once it has ended
            onReturned = true;
            return;
        }
        if (State.CurrentScreen == ScreenMain && ++ticks >= c.closeAfterTicks) form->close();
    });
    script.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        RequestClose();
        QCoreApplication::exit(99);
    });
    watchdog.start(WATCHDOG_MS);
    EXPECT_EQ(RunForm1(FaceJpeg, FaceJpegSize), 0);
    EXPECT_EQ(onReturned, c.pressOn);
    EXPECT_EQ(State.CurrentScreen == ScreenMain, c.pressOn);  // the main loop had started
    EXPECT_FALSE(PowerCycleActive());
}

INSTANTIATE_TEST_SUITE_P(Window, ProgramClose,
                         ::testing::Values(CloseCase{"WhileOff", false, 0},
                                           CloseCase{"InTheMainLoop", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
