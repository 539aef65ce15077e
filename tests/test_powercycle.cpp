// The power cycle on a fake window and a virtual clock: splash, main loop, lamp, lifecycle.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "core/timebase.h"
#include "lcd/text.h"
#include "engine/powercycle.h"
#include "engine/instrument.h"
#include "tests/support/fakewindow.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "ui/screens.h"

namespace {

using Frame = std::vector<uint8_t>;

constexpr int SPLASH_FRAMES = 80;

class PowerCycle : public ::testing::Test {
protected:
    FakeWindow window;
    std::vector<Frame> frames;  // every picture painted, in order
    std::vector<bool> hiddenWhilePainted;
    int cycles = 0;      // main-loop cycles completed since the loop started
    uint32_t ticks = 0;  // virtual 100 ms ticks

    void SetUp() override {
        ResetProgram();
        AttachFrontEnd(&window);
    }

    // Every pump records the painted frame; the main loop's pumps also let 100 ms pass.
    void RecordFrames(bool clockInLoop = true) {
        window.onMainLoopStarting = [this] { inLoop = true; };
        window.onPump = [this, clockInLoop](int) {
            frames.push_back(window.presented);
            if (!inLoop) return;
            ++cycles;
            if (clockInLoop) Tick();
            if (onCycle) onCycle(cycles);
        };
    }

    void Tick() {
        ++ticks;
        TimebaseTick();
        if (ticks % 5 == 0) ClosePulseWindow();
    }

    bool inLoop = false;
    std::function<void(int cycle)> onCycle;
};

// The splash frame as the positions of its two moving texts say it must look.
Frame ExpectedSplash(int makerX, int modelCentre) {
    LcdClear();
    LcdText8Const(static_cast<uint8_t>(makerX), 5, "KARVELONTECH", doubleHeight, normal);
    LcdText8CentredConst(static_cast<uint8_t>(modelCentre), 28, "TQ-5", doubleHeight, normal);
    LcdTextSmallCentredConst(57, 56, WebAddressLine, 100);
    LcdTextSmallConst(85, 40, "1.01", 100);
    return Frame(LcdBuffer, LcdBuffer + LCD_BYTES);
}

// What a front end reads back is what the instrument last showed through the seam; program start
// brings back a new window's lamp and caption: dark, and the slider's position.
TEST_F(PowerCycle, LampCaptionAndLcdReadBackAsShown) {
    EXPECT_EQ(Lamp::maroon, AlarmLamp());
    EXPECT_STREQ("1", SliderCaption());
    window.slider = 2250;
    window.onPump = [this](int pump) {
        if (pump == 85) PowerOff();
        if (pump == 84) {
            EXPECT_EQ(window.lamp, AlarmLamp());
            EXPECT_EQ(window.label13, SliderCaption());
            EXPECT_TRUE(std::equal(window.presented.begin(), window.presented.end(), LcdBytes()));
        }
    };
    PowerOn();
    EXPECT_EQ(Lamp::maroon, AlarmLamp());
    EXPECT_STREQ("2250", SliderCaption());
    ResetProgram();
    EXPECT_EQ(Lamp::maroon, AlarmLamp());
    EXPECT_STREQ("2250", SliderCaption());
    AttachFrontEnd(nullptr);  // no slider to name
    ResetProgram();
    EXPECT_STREQ("0", SliderCaption());
    AttachFrontEnd(&window);
    EXPECT_STREQ("2250", SliderCaption());
}

// The slider's caption follows the slider while the instrument is off, and the sample while on;
// nothing is measured while off.
TEST_F(PowerCycle, SliderCaptionNamesThePositionWhileOff) {
    window.slider = 900;
    SliderMoved();
    EXPECT_STREQ("900", SliderCaption());
    EXPECT_EQ("900", window.label13);
    EXPECT_EQ(0u, State.PulseCount);
}

TEST_F(PowerCycle, SplashTextsMoveFrameByFrame) {
    RecordFrames();
    onCycle = [](int) { PowerOff(); };
    PowerOn();
    ASSERT_GE(frames.size(), size_t{SPLASH_FRAMES});
    struct Case {
        int frame, makerX, modelCentre;
    };
    const Case cases[] = {{0, 114, -20}, {1, 112, -20}, {13, 88, -20}, {14, 86, -18},
                          {51, 12, 56},  {52, 10, 58},  {79, 10, 58}};
    for (const auto& c : cases)
        EXPECT_EQ(ExpectedSplash(c.makerX, c.modelCentre), frames[c.frame]) << "frame " << c.frame;
}

// Frames 0, 52 and 79 against committed pictures: the empty start, the finished splash, the last.
TEST_F(PowerCycle, SplashFramesMatchTheirReferences) {
    RecordFrames();
    onCycle = [](int) { PowerOff(); };
    PowerOn();
    ASSERT_GE(frames.size(), size_t{SPLASH_FRAMES});
    for (int frame : {0, 52, 79}) {
        std::memcpy(LcdBuffer, frames[frame].data(), LCD_BYTES);
        EXPECT_TRUE(MatchesGolden("splash_frame_" + std::to_string(frame)));
    }
}

using std::chrono::milliseconds;

// One frame every 25 ms on the window's clock, 2.0 s in all; the main loop then never waits.
TEST_F(PowerCycle, SplashShowsOneFrameEvery25Milliseconds) {
    RecordFrames(false);
    onCycle = [](int cycle) {
        if (cycle == 5) PowerOff();
    };
    PowerOn();
    ASSERT_EQ(size_t{SPLASH_FRAMES + 5 + 1}, window.presentedAt.size());  // and the blank LCD
    for (int k = 0; k < SPLASH_FRAMES; ++k)
        EXPECT_EQ(milliseconds(25 * k), window.presentedAt[k]) << "frame " << k;
    for (int k = SPLASH_FRAMES; k < SPLASH_FRAMES + 5; ++k)
        EXPECT_EQ(milliseconds(2000), window.presentedAt[k]) << "cycle " << k - SPLASH_FRAMES;
    EXPECT_EQ(SPLASH_FRAMES, window.waits);
}

// The deadlines count from the first frame: a frame that runs late is followed by frames that
// come sooner, not by a schedule shifted for good.
TEST_F(PowerCycle, ALateSplashFrameDoesNotPushBackTheOthers) {
    window.now = milliseconds(5000);  // the clock's start is arbitrary
    window.onPump = [this](int pump) {
        if (pump == 11) window.now += milliseconds(60);  // frame 10 takes 60 ms instead of 25
    };
    window.onMainLoopStarting = [] { PowerOff(); };
    PowerOn();
    ASSERT_EQ(size_t{SPLASH_FRAMES + 1}, window.presentedAt.size());  // and the blank LCD
    const auto at = [this](int k) { return window.presentedAt[k] - milliseconds(5000); };
    EXPECT_EQ(milliseconds(250), at(10));
    EXPECT_EQ(milliseconds(310), at(11));  // its deadline (275 ms) had passed: no wait
    EXPECT_EQ(milliseconds(310), at(12));  // nor had 300 ms
    for (int k = 0; k < SPLASH_FRAMES; ++k) {
        EXPECT_GE(at(k), milliseconds(25 * k)) << "frame " << k;
        if (k >= 13) {
            EXPECT_EQ(milliseconds(25 * k), at(k)) << "frame " << k;
        }
    }
    EXPECT_EQ(milliseconds(7000), window.now);
}

// Within a frame: its picture, the pending events, the events of the rest of its 25 ms, and only
// then its measurement, so that a timer due in that time is handled before the measurement.
TEST_F(PowerCycle, SplashFrameHandlesItsEventsBeforeItsMeasurement) {
    struct Order : FakeWindow {
        std::string log;
        void PresentLcd() override {
            log += 'P';
            FakeWindow::PresentLcd();
        }
        void
        ShowSliderCaption(const char* caption) override {  // the measurement samples the slider
            log += 'M';
            FakeWindow::ShowSliderCaption(caption);
        }
    } order;
    AttachFrontEnd(&order);
    order.onPump = [&](int) { order.log += 'E'; };
    order.onWait = [&](int) { order.log += 'W'; };
    order.onMainLoopStarting = [] { PowerOff(); };
    PowerOn();
    std::string expected;
    for (int k = 0; k < SPLASH_FRAMES; ++k) expected += "PEWM";
    EXPECT_EQ(expected + "P", order.log);  // and the blank LCD after "OFF"
}

// "ON" or a close while a frame waits for its time acts at once: no further frame of this
// splash is shown, and no measurement follows.
TEST_F(PowerCycle, OnOrCloseWhileASplashFrameWaitsActsAtOnce) {
    struct Case {
        const char* name;
        bool close;
        int presents;  // frames shown in all
        bool loop;     // the main loop started
    };
    // With "ON", the main loop's "OFF" adds the blank LCD.
    const Case cases[] = {{"close", true, 10, false}, {"on", false, 10 + SPLASH_FRAMES + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        FakeWindow waiting;
        bool loop = false;
        waiting.onWait = [&](int wait) {
            if (wait != 10) return;
            if (c.close)
                RequestClose();
            else
                PowerOn();
            waiting.label13 = "untouched";
        };
        Frame restartFrame;
        waiting.onPump = [&](int pump) {
            if (pump == 11) restartFrame = waiting.presented;
        };
        waiting.onMainLoopStarting = [&] {
            loop = true;
            PowerOff();
        };
        PowerOn();
        EXPECT_EQ(c.presents, waiting.presents);
        EXPECT_EQ(c.loop, loop);
        if (c.close) {
            EXPECT_EQ("untouched", waiting.label13);  // no measurement after the close
        } else {
            // The splash started over at frame 0, on a schedule of its own from 250 ms.
            EXPECT_EQ(ExpectedSplash(114, -20), restartFrame);
            for (int k = 0; k < SPLASH_FRAMES; ++k)
                EXPECT_EQ(milliseconds(250 + 25 * k), waiting.presentedAt[10 + k]) << k;
        }
        EXPECT_FALSE(PowerCycleActive());
    }
}

TEST_F(PowerCycle, WebAddressLineFitsAndNamesOnlyTheMaker) {
    const std::string line = WebAddressLine;
    EXPECT_LE(line.size(), 19u);
    EXPECT_NE(std::string::npos, line.find("karvelontech"));
    EXPECT_EQ(line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-/:"),
              std::string::npos);
}

TEST_F(PowerCycle, SplashFrameZeroShowsOnlyTheFinePrint) {
    RecordFrames();
    onCycle = [](int) { PowerOff(); };
    PowerOn();
    std::memcpy(LcdBuffer, frames[0].data(), LCD_BYTES);
    const PixelSet lit = LitPixels();
    ASSERT_FALSE(lit.empty());
    for (auto [x, y] : lit) {
        const bool webLine = y >= 55 && y <= 62;
        const bool version = x >= 85 && x <= 108 && y >= 39 && y <= 46;
        EXPECT_TRUE(webLine || version) << x << "," << y;
    }
}

TEST_F(PowerCycle, FinishedSplashHasMakerAndModelInTheirCells) {
    RecordFrames();
    onCycle = [](int) { PowerOff(); };
    PowerOn();
    std::memcpy(LcdBuffer, frames[52].data(), LCD_BYTES);
    const PixelSet maker = LitPixelsIn(0, 5, LCD_WIDTH - 1, 20);
    const PixelSet model = LitPixelsIn(0, 28, 84, 43);  // left of the version
    ASSERT_FALSE(maker.empty());
    ASSERT_FALSE(model.empty());
    for (auto [x, y] : maker) EXPECT_TRUE(x >= 10 && x <= 105) << x << "," << y;
    for (auto [x, y] : model) EXPECT_TRUE(x >= 42 && x <= 73) << x << "," << y;
    EXPECT_TRUE(LitPixelsIn(0, 0, LCD_WIDTH - 1, 4).empty());
}

TEST_F(PowerCycle, SplashMeasuresInEveryFrameAndPaintsWithTheImageShown) {
    window.slider = 2250;
    window.onPump = [this](int) {
        hiddenWhilePainted.push_back(!window.lcdImageVisible);
        Tick();
    };
    window.onMainLoopStarting = [] { PowerOff(); };
    PowerOn();
    EXPECT_EQ(SPLASH_FRAMES + 1, window.presents);  // and the blank LCD after "OFF"
    for (bool hidden : hiddenWhilePainted) EXPECT_FALSE(hidden);
    EXPECT_EQ(45000u, State.Rpm);  // measured from the windows closed during the splash
    EXPECT_EQ(45000u, State.MaxRpm);
    EXPECT_EQ("2250", window.label13);
}

TEST_F(PowerCycle, MainLoopHidesTheImageWhileTheFrameIsRebuilt) {
    struct Visibility : FakeWindow {
        std::vector<bool> visibleAtPaint;
        void PresentLcd() override {
            visibleAtPaint.push_back(lcdImageVisible);
            FakeWindow::PresentLcd();
        }
    } seen;
    AttachFrontEnd(&seen);
    int loopPumps = 0;
    bool loop = false;
    seen.onMainLoopStarting = [&] { loop = true; };
    seen.onPump = [&](int) {
        if (loop && ++loopPumps == 3) PowerOff();
        if (loop) {
            EXPECT_TRUE(seen.lcdImageVisible);
        }
    };
    PowerOn();
    ASSERT_EQ(size_t{SPLASH_FRAMES + 3 + 1}, seen.visibleAtPaint.size());
    for (int i = 0; i < SPLASH_FRAMES; ++i) EXPECT_TRUE(seen.visibleAtPaint[i]);
    for (int i = SPLASH_FRAMES; i < SPLASH_FRAMES + 3; ++i) EXPECT_FALSE(seen.visibleAtPaint[i]);
    EXPECT_TRUE(seen.visibleAtPaint.back());  // the blank LCD after "OFF", painted in view
}

TEST_F(PowerCycle, OffDuringTheSplashIsForgotten) {
    RecordFrames();
    window.onPump = [this](int pump) {
        if (pump == 10) PowerOff();
        if (inLoop && ++cycles == 4) PowerOff();
    };
    PowerOn();
    EXPECT_EQ(4, cycles);
    EXPECT_FALSE(PowerCycleActive());
}

TEST_F(PowerCycle, OnDuringTheLoopRestartsWithoutNesting) {
    window.slider = 600;  // 12000 RPM
    RecordFrames();
    int restarts = 0;
    onCycle = [&](int cycle) {
        if (cycle == 12 && restarts == 0) {  // two pulse windows have closed
            ++restarts;
            State.AlarmRpm = 60000;
            State.HobbsCode = 1234;
            State.HobbsHours = 7;
            State.HobbsSeconds = 9;
            State.MaintHours = 88;
            State.MaintMinutes = 8;
            State.FlightLogHours[5] = 3;
            window.slider = 300;  // the restart must start the peak from the current reading
            PowerOn();            // re-entered from inside the loop: only a request
            EXPECT_TRUE(PowerCycleActive());
            inLoop = false;
            cycles = 0;
            frames.clear();
        } else if (cycle == 2 && restarts == 1) {
            PowerOff();
        }
    };
    PowerOn();
    EXPECT_FALSE(PowerCycleActive());
    EXPECT_EQ(1, restarts);
    EXPECT_EQ(2, cycles);
    ASSERT_GE(frames.size(), size_t{SPLASH_FRAMES});
    EXPECT_EQ(ExpectedSplash(114, -20), frames[0]);  // the splash played again from frame 0
    EXPECT_EQ(45000u, State.AlarmRpm);
    EXPECT_EQ(1234u, State.HobbsCode);
    EXPECT_EQ(7u, State.HobbsHours);
    EXPECT_EQ(9, State.HobbsSeconds);
    EXPECT_EQ(88u, State.MaintHours);
    EXPECT_EQ(8, State.MaintMinutes);
    EXPECT_EQ(3, State.FlightLogHours[5]);
    EXPECT_EQ(12000u, State.MaxRpm);  // from the Rpm current at the restart, not from 0
}

TEST_F(PowerCycle, OnDuringTheSplashRestartsAtFrameZero) {
    int pumps = 0, restartsAt = -1;
    window.onPump = [&](int pump) {
        pumps = pump;
        if (pump == 30) {
            restartsAt = pump;
            PowerOn();
        }
    };
    window.onMainLoopStarting = [] { PowerOff(); };
    PowerOn();
    EXPECT_EQ(30, restartsAt);
    EXPECT_EQ(30 + SPLASH_FRAMES, pumps);
    EXPECT_FALSE(PowerCycleActive());
}

TEST_F(PowerCycle, ClosingTheWindowEndsTheLoopAfterItsCycle) {
    RecordFrames();
    onCycle = [](int cycle) {
        if (cycle == 5) RequestClose();
    };
    PowerOn();
    EXPECT_EQ(5, cycles);
    EXPECT_FALSE(PowerCycleActive());
}

TEST_F(PowerCycle, ClosingTheWindowEndsTheSplashAfterItsFrame) {
    window.onPump = [](int pump) {
        if (pump == 7) RequestClose();
    };
    bool loopStarted = false;
    window.onMainLoopStarting = [&] { loopStarted = true; };
    PowerOn();
    EXPECT_EQ(7, window.pumps);
    EXPECT_FALSE(loopStarted);
}

TEST_F(PowerCycle, KeyClickedDuringTheSplashIsHandledByTheFirstCycle) {
    RecordFrames(false);
    window.onPump = [&](int pump) {
        if (pump == 40) PressKey(keyPush);
        if (inLoop) PowerOff();
    };
    window.onMainLoopStarting = [&] {
        inLoop = true;
        EXPECT_EQ(keyPush, State.PendingKey);
    };
    PowerOn();
    EXPECT_EQ(0, State.PendingKey);
    EXPECT_EQ(ScreenMainMenu, State.CurrentScreen);
}

TEST_F(PowerCycle, KeyDeliveryKeepsTheWaitingKey) {
    PressKey(keyF2);
    State.IdleSeconds = 3;
    PressKey(keyPush);
    EXPECT_EQ(keyF2, State.PendingKey);
    EXPECT_EQ(30, State.IdleSeconds);
}

TEST_F(PowerCycle, IdleReturnAfterThirtyInstrumentSeconds) {
    RecordFrames();
    HookRecorder hooks;
    uint32_t keyTick = 0, backTick = 0;
    onCycle = [&](int cycle) {
        if (cycle == 10) {
            PressKey(keyClockwise);  // to the max RPM screen
            keyTick = ticks;
        }
        if (cycle == 12) {
            EXPECT_EQ(ScreenMaxRpm, State.CurrentScreen);
            hooks.Clear();
        }
        if (cycle > 12 && State.CurrentScreen == ScreenMain && backTick == 0) {
            backTick = ticks;
            PowerOff();
        }
        if (cycle > 2000) PowerOff();
    };
    PowerOn();
    ASSERT_NE(0u, backTick);
    const uint32_t elapsed = backTick - keyTick;
    EXPECT_GE(elapsed, 29u * TICKS_PER_SECOND);
    EXPECT_LE(elapsed, 30u * TICKS_PER_SECOND + 1);
    EXPECT_EQ(1, hooks.Count(Hook::StoreSettings));
}

TEST_F(PowerCycle, IdleReturnNeverLeavesTheMainScreen) {
    RecordFrames();
    HookRecorder hooks;
    State.IdleSeconds = 0;
    onCycle = [](int cycle) {
        if (cycle == 50) PowerOff();
    };
    PowerOn();
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(0, hooks.Count(Hook::StoreSettings) - 1);  // only ResetToDefaults stored settings
}

struct LampCase {
    uint32_t slider;  // 3000 pulses: 60000 RPM, above the alarm threshold
    uint8_t acknowledged, phase;
    Lamp lamp;
    Hook hook;
};

TEST_F(PowerCycle, AlarmLampFollowsItsTable) {
    const LampCase cases[] = {
        {3000, 0, 1, Lamp::red, Hook::AlarmOutputOn},
        {3000, 0, 0, Lamp::maroon, Hook::AlarmOutputOff},
        {3000, 1, 1, Lamp::maroon, Hook::AlarmOutputOff},
        {3000, 1, 0, Lamp::maroon, Hook::AlarmOutputOff},
        {100, 0, 1, Lamp::maroon, Hook::AlarmOutputOff},
        {100, 1, 1, Lamp::maroon, Hook::AlarmOutputOff},
    };
    for (const auto& c : cases) {
        ResetProgram();
        FakeWindow lampWindow;
        lampWindow.slider = c.slider;
        HookRecorder hooks;
        int loopPumps = 0;
        bool loop = false;
        Lamp shown = Lamp::maroon;
        lampWindow.onMainLoopStarting = [&] { loop = true; };
        lampWindow.onPump = [&](int pump) {
            if (pump % 5 == 0) ClosePulseWindow();  // pulse windows close during the splash
            if (!loop) return;
            if (++loopPumps == 1) {
                State.AlarmAcknowledged = c.acknowledged;
                State.BlinkPhase = c.phase;
                hooks.Clear();
            } else {
                shown = lampWindow.lamp;  // before "OFF" darkens it
                PowerOff();
            }
        };
        PowerOn();
        EXPECT_EQ(c.lamp, shown) << c.slider << " " << int(c.acknowledged) << int(c.phase);
        EXPECT_EQ(1, hooks.Count(c.hook)) << c.slider << " " << int(c.acknowledged) << int(c.phase);
    }
}

// "OFF" during an alarm: the window is left with a blank LCD and a dark lamp, and nothing else
// changes: no hook runs and the state record is as the last cycle left it.
TEST_F(PowerCycle, OffLeavesABlankLcdAndADarkLamp) {
    window.slider = 3000;  // 60000 RPM: an alarm
    RecordFrames();
    HookRecorder hooks;
    InstrumentState atOff{};
    onCycle = [&](int cycle) {
        if (window.lamp != Lamp::red && cycle < 100) return;  // the alarm blinks within 3 s
        EXPECT_EQ(Lamp::red, window.lamp);
        EXPECT_NE(Frame(LCD_BYTES, 0), window.presented);
        PowerOff();
        atOff = State;
        hooks.Clear();
    };
    PowerOn();
    EXPECT_FALSE(PowerCycleActive());
    EXPECT_EQ(Frame(LCD_BYTES, 0), window.presented);
    EXPECT_EQ(Lamp::maroon, window.lamp);
    EXPECT_TRUE(hooks.calls.empty()) << ::testing::PrintToString(hooks.Names());
    EXPECT_EQ(0, std::memcmp(&atOff, &State, sizeof State));
    EXPECT_EQ(1, State.AlarmActive);  // the instrument's own flag stays as it was
}

// Restarting or closing is no power-off: the window keeps the frame of the last cycle.
TEST_F(PowerCycle, OnlyOffBlanksTheLcd) {
    for (const bool close : {false, true}) {
        ResetProgram();
        RecordFrames();
        cycles = 0;
        inLoop = false;
        bool restarted = false;
        onCycle = [&](int cycle) {
            if (cycle != 3) return;
            if (close) {
                RequestClose();
            } else if (!restarted) {
                restarted = true;
                PowerOn();
            }
        };
        window.onMainLoopStarting = [&] {
            inLoop = true;
            if (restarted) RequestClose();
        };
        PowerOn();
        EXPECT_NE(Frame(LCD_BYTES, 0), window.presented) << close;
    }
}

// Keys pressed while the instrument is off wait in the mailbox, one at a time, and the next "ON"
// clears it.
TEST_F(PowerCycle, KeysPressedWhileOffLandInTheMailbox) {
    RecordFrames();
    onCycle = [](int cycle) {
        if (cycle == 2) PowerOff();
    };
    PowerOn();
    PressKey(keyF1);
    PressKey(keyPush);
    EXPECT_EQ(keyF1, State.PendingKey);
    EXPECT_EQ(30, State.IdleSeconds);
    window.onMainLoopStarting = [] {
        EXPECT_EQ(keyNone, State.PendingKey);
        PowerOff();
    };
    PowerOn();
}

TEST_F(PowerCycle, KeyStepFollowsKeyFast) {
    RecordFrames();
    onCycle = [&](int cycle) {
        if (cycle == 1) {
            EXPECT_EQ(1, State.KeyStep);
            window.keyFast = true;
        }
        if (cycle == 2) {
            EXPECT_EQ(10, State.KeyStep);
            window.keyFast = false;
        }
        if (cycle == 3) {
            EXPECT_EQ(1, State.KeyStep);
            PowerOff();
        }
    };
    PowerOn();
    EXPECT_EQ(3, cycles);
}

TEST_F(PowerCycle, SecondElapsedAdvancesTheClocksOncePerSecond) {
    window.slider = 600;  // 12000 RPM: in flight, Hobbs running
    RecordFrames(false);
    State.SecondElapsed = 1;  // left set by the timer while the instrument was off
    onCycle = [&](int cycle) {
        if (cycle == 1) {
            EXPECT_EQ(0, State.SecondElapsed);
            for (int tick = 0; tick < 40; ++tick) TimebaseTick();  // two seconds before a cycle
        }
        if (cycle == 3) PowerOff();
    };
    window.onPump = [&, inner = window.onPump](int pump) {
        if (pump % 5 == 0) ClosePulseWindow();
        inner(pump);
    };
    PowerOn();
    EXPECT_EQ(2, State.HobbsSeconds);
    EXPECT_EQ(2, State.FlightSeconds);
}

}  // namespace
