// The power cycle as the window runs it from its own event loop: the first look, the splash in
// its time, "OFF" in the splash forgotten, "ON" restarting, "OFF" blanking the LCD, and closing
// the window ending the program.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "core/screen.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "lcd/lcd.h"
#include "tests/qt_app.h"
#include "ui/screens.h"
#include "window/colours.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"
#include "window/startup.h"

namespace {

constexpr int SPLASH_MS = 2000;
constexpr int WAIT_MS = 20000;  // a bound on every wait, far beyond what each needs

class PowerCycle : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();

    // "ON", and the splash to its end.
    void PowerOnToLoop() {
        Click(form->Button1);
        ASSERT_TRUE(WaitFor([] { return PowerPhase() == Phase::loop; }, WAIT_MS));
    }
    uint64_t Cycles() { return form->Live().Instrument().Cycles(); }
    // Handles events until `count` more main-loop cycles have run.
    bool WaitForCycles(uint64_t count) {
        const uint64_t until = Cycles() + count;
        return WaitFor([&] { return Cycles() >= until; }, WAIT_MS);
    }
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
    PowerOnToLoop();
    ASSERT_TRUE(WaitFor([this] { return form->Shape1->BrushColour() == QColor(255, 0, 0); },
                        WAIT_MS));
    EXPECT_FALSE(BlankLcd(form->Image1->Picture()));
    Click(form->Button2);
    EXPECT_FALSE(PowerCycleActive());
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));
    EXPECT_TRUE(WaitFor([this] { return BlankLcd(form->Image1->Picture()); }, 1000));
    EXPECT_EQ(form->Label13->text(), "3000");
    Click(form->Image6);
    Click(form->Image5);
    EXPECT_EQ(State.PendingKey, keyF2);
}

// The splash's 80 frames take their 2 s of the window's clock; the loop then shows the main
// display, the slider sampled and no alarm.
TEST_F(PowerCycle, TheSplashTakesItsTimeAndTheMainDisplayFollows) {
    QElapsedTimer clock;
    clock.start();
    PowerOnToLoop();
    EXPECT_GE(clock.elapsed(), SPLASH_MS - 125);  // from the last step: its frames at once
    ASSERT_TRUE(WaitForCycles(3));
    EXPECT_EQ(State.CurrentScreen, ScreenMain);
    EXPECT_EQ(form->Label13->text(), "1");
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));  // no alarm: dark
    EXPECT_TRUE(WaitFor([this] { return !BlankLcd(form->Image1->Picture()); }, 1000));
}

// Closing the window in the splash or the main loop ends the program; nothing runs after it.
TEST_F(PowerCycle, ClosingTheWindowStopsTheInstrument) {
    for (const bool inSplash : {true, false}) {
        SCOPED_TRACE(inSplash ? "in the splash" : "in the main loop");
        form = StartForm1();
        Click(form->Button1);
        if (!inSplash) PowerOnToLoop();
        form->close();
        EXPECT_FALSE(form->isVisible());
        const uint32_t serial = ShownFrame().serial;
        const uint64_t steps = form->Live().Instrument().Steps();
        WaitFor([] { return false; }, 300);
        EXPECT_EQ(serial, ShownFrame().serial);  // no frame after the close
        EXPECT_EQ(steps, form->Live().Instrument().Steps());
    }
}

TEST_F(PowerCycle, OnDuringTheSplashStartsItOver) {
    Click(form->Button1);
    ASSERT_TRUE(WaitFor([] { return ShownFrame().serial >= 10; }, WAIT_MS));
    QElapsedTimer clock;
    clock.start();
    Click(form->Button1);
    EXPECT_EQ(Phase::splash, PowerPhase());
    PowerOnToLoop();
    // A whole splash again, from the last 100 ms step: at most a step's frames caught up at once.
    EXPECT_GE(clock.elapsed(), SPLASH_MS - 125);
}

TEST_F(PowerCycle, OffDuringTheSplashIsForgotten) {
    Click(form->Button1);
    Click(form->Button2);
    PowerOnToLoop();
    EXPECT_TRUE(WaitForCycles(3));  // the main loop runs after all
    EXPECT_EQ(State.PowerOffRequested, 0);
}

TEST_F(PowerCycle, OnWhileRunningRestartsAndOneOffEnds) {
    PowerOnToLoop();
    ASSERT_TRUE(WaitForCycles(3));
    State.Contrast = 99;  // a setting changed in use; power-on restores the factory 37
    Click(form->Button1);
    EXPECT_EQ(Phase::splash, PowerPhase());
    EXPECT_EQ(State.Contrast, 37);
    PowerOnToLoop();
    Click(form->Button2);  // one "OFF" ends the one power cycle
    EXPECT_FALSE(PowerCycleActive());
}

TEST_F(PowerCycle, TimeKeepsRunningInTheLoop) {
    PowerOnToLoop();
    const uint8_t ticksAtStart = State.SecondTicks;
    EXPECT_TRUE(WaitFor([&] { return State.SecondTicks != ticksAtStart; }, WAIT_MS));
}

TEST_F(PowerCycle, KeyFastSetsTheKeyStepFromTheNextCycle) {
    PowerOnToLoop();
    ASSERT_TRUE(WaitForCycles(1));
    EXPECT_EQ(State.KeyStep, 1);
    Click(form->CheckBox3);
    ASSERT_TRUE(WaitForCycles(1));
    EXPECT_EQ(State.KeyStep, 10);
}

// Through the menu by clicks, each one shown before the next: with "KeyFast" checked one
// clockwise turn on the PUL/REV line adds 10 pulses per revolution (0.10).
TEST_F(PowerCycle, KeyFastMakesOneTurnOnThePulsesLineAddTen) {
    QWidget* const push = form->Image5;
    QWidget* const clockwise = form->Button3;
    const std::vector<QWidget*> clicks = {
        push,                                                            // the main menu
        clockwise, clockwise,       clockwise, clockwise,    push,       // RPM SETUP
        clockwise, clockwise,       clockwise, clockwise,    clockwise,  // the PUL/REV line
        push,      form->CheckBox3, clockwise};
    PowerOnToLoop();
    for (QWidget* control : clicks) {
        Click(control);
        ASSERT_TRUE(WaitForCycles(2));  // the cycle that takes it, and the one that shows it
    }
    EXPECT_EQ(State.CurrentScreen, ScreenRpmSetup);
    EXPECT_EQ(State.Cursor, 5);
    EXPECT_EQ(State.Editing, 1);
    EXPECT_EQ(State.PulsesPerRev100, 610u);
}

// Paced, the window runs a cycle when something happened: after each tick, and the two a key
// needs; none while the instrument is off. Unpaced, it runs them back to back while on.
TEST_F(PowerCycle, ThePacedWindowRunsCyclesOnlyWhenSomethingHappened) {
    for (const bool unpaced : {false, true}) {
        SCOPED_TRACE(unpaced ? "unpaced" : "paced");
        WindowOptions options;
        options.unpaced = unpaced;
        form = StartForm1(options);
        WaitFor([] { return false; }, 300);
        EXPECT_EQ(0u, Cycles());  // off
        PowerOnToLoop();
        const Runner& runner = form->Live().Instrument();
        const uint64_t cycles = runner.Cycles();
        const uint64_t steps = runner.Steps();
        WaitFor([] { return false; }, 1000);
        const uint64_t cyclesRun = runner.Cycles() - cycles;
        const uint64_t stepsMade = runner.Steps() - steps;
        ASSERT_GE(stepsMade, 5u);
        if (unpaced) {
            EXPECT_GT(cyclesRun, 20 * stepsMade);
        } else {
            EXPECT_GE(cyclesRun, stepsMade);
            EXPECT_LE(cyclesRun, 2 * stepsMade + 2);
        }
    }
}

// The whole program: the application's event loop, "ON", then the window closed.
struct CloseCase {
    const char* name;
    bool pressOn;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ProgramClose, ProgramEndsWithExitCodeZero) {
    TestApplication();
    ResetProgram();
    const CloseCase c = GetParam();
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        Form1* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form1*>(w)) form = f;
        if (!form || !form->isVisible()) return;
        script.setInterval(2);
        if (c.pressOn && !PowerCycleActive()) form->Button1->click();
        if (!c.pressOn || State.CurrentScreen == ScreenMain) form->close();
    });
    script.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(WAIT_MS);
    EXPECT_EQ(RunForm1(FaceJpeg, FaceJpegSize), 0);
    EXPECT_EQ(State.CurrentScreen == ScreenMain, c.pressOn);  // the main loop had started
}

INSTANTIATE_TEST_SUITE_P(Window, ProgramClose,
                         ::testing::Values(CloseCase{"WhileOff", false},
                                           CloseCase{"InTheMainLoop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
