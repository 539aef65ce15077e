// The power cycle as a machine stepped by its front end: splash, main loop, lamp, lifecycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "core/timebase.h"
#include "engine/instrument.h"
#include "engine/powercycle.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/lcdtext.h"
#include "ui/screens.h"

namespace {

using Picture = InstrumentRun::Picture;
using std::chrono::milliseconds;

constexpr int SPLASH_FRAMES = 80;
const Picture BLANK(LCD_BYTES, 0);

class PowerCycle : public ::testing::Test {
protected:
    InstrumentRun run;
};

// The splash frame as the positions of its two moving texts say it must look.
Picture ExpectedSplash(int makerX, int modelCentre) {
    LcdClear();
    LcdText8Const(static_cast<uint8_t>(makerX), 5, "KARVELONTECH", doubleHeight, normal);
    LcdText8CentredConst(static_cast<uint8_t>(modelCentre), 28, "TQ-5", doubleHeight, normal);
    LcdTextSmallCentredConst(57, 56, WebAddressLine, 100);
    LcdTextSmallConst(85, 40, "1.01", 100);
    return Picture(LcdBuffer, LcdBuffer + LCD_BYTES);
}

Picture Shown() {
    const Frame frame = ShownFrame();
    return Picture(frame.lcd, frame.lcd + LCD_BYTES);
}

// What a front end reads back is what the instrument last showed; program start brings back a
// new window's lamp and caption: dark, and the slider's position.
TEST_F(PowerCycle, LampCaptionAndLcdReadBackAsShown) {
    EXPECT_FALSE(ShownFrame().lampLit);
    EXPECT_STREQ("1", ShownFrame().caption);
    EXPECT_EQ(BLANK, Shown());
    EXPECT_EQ(LcdColours{}, ShownFrame().colours);
    MoveSlider(2250);
    run.PowerOnToLoop();
    run.Cycles(4);
    EXPECT_EQ(run.shown.back(), Shown());
    EXPECT_STREQ("2250", ShownFrame().caption);
    PowerOff();
    EXPECT_FALSE(ShownFrame().lampLit);
    EXPECT_STREQ("2250", SliderCaption());
    EXPECT_EQ(BLANK, Shown());
    ResetProgram();
    EXPECT_FALSE(LampLit());
    EXPECT_STREQ("1", SliderCaption());
    EXPECT_EQ(SLIDER_START, SliderPosition());
}

// The slider's caption follows the slider whether the instrument is on or off; nothing is
// measured while off.
TEST_F(PowerCycle, SliderCaptionNamesThePositionWhileOff) {
    MoveSlider(900);
    EXPECT_STREQ("900", SliderCaption());
    EXPECT_EQ(0u, State.PulseCount);
    EXPECT_EQ(Phase::off, RunNext(milliseconds(100)).phase);  // nothing to run while off
    EXPECT_EQ(0u, State.PulseCount);
}

TEST_F(PowerCycle, SplashTextsMoveFrameByFrame) {
    run.PowerOnToLoop();
    ASSERT_EQ(size_t{SPLASH_FRAMES}, run.shown.size());
    struct Case {
        int frame, makerX, modelCentre;
    };
    const Case cases[] = {{0, 114, -20}, {1, 112, -20}, {13, 88, -20}, {14, 86, -18},
                          {51, 12, 56},  {52, 10, 58},  {79, 10, 58}};
    for (const auto& c : cases)
        EXPECT_EQ(ExpectedSplash(c.makerX, c.modelCentre), run.shown[c.frame]) << c.frame;
}

// Frames 0, 52 and 79 against committed pictures: the empty start, the finished splash, the last.
TEST_F(PowerCycle, SplashFramesMatchTheirReferences) {
    run.PowerOnToLoop();
    ASSERT_EQ(size_t{SPLASH_FRAMES}, run.shown.size());
    for (int frame : {0, 52, 79}) {
        std::memcpy(LcdBuffer, run.shown[frame].data(), LCD_BYTES);
        EXPECT_TRUE(MatchesGolden("splash_frame_" + std::to_string(frame)));
    }
}

// One frame every 25 ms of instrument time, 2.0 s in all; the main loop follows at once.
TEST_F(PowerCycle, SplashShowsOneFrameEvery25Milliseconds) {
    run.PowerOnToLoop();
    run.Cycles(5);
    ASSERT_EQ(size_t{SPLASH_FRAMES + 5}, run.shownAt.size());
    for (int k = 0; k < SPLASH_FRAMES; ++k) EXPECT_EQ(milliseconds(25 * k), run.shownAt[k]) << k;
    for (int k = SPLASH_FRAMES; k < SPLASH_FRAMES + 5; ++k)
        EXPECT_EQ(milliseconds(2000), run.shownAt[k]) << "cycle " << k - SPLASH_FRAMES;
    EXPECT_EQ(20, run.steps);  // the timers ticked through the splash
}

// A unit asked for before its time does nothing; the deadlines count from the first frame, so a
// late frame is followed by frames that come sooner, not by a schedule shifted for good.
TEST_F(PowerCycle, ALateSplashFrameDoesNotPushBackTheOthers) {
    const milliseconds start(5000);  // the front end's clock starts anywhere
    PowerOn();
    std::vector<milliseconds> drawnAt;
    milliseconds now = start;
    Next next = RunNext(now);
    drawnAt.push_back(now);
    while (next.phase == Phase::splash) {
        if (now < next.at) {
            EXPECT_EQ(next.at, RunNext(next.at - milliseconds(1)).at);  // too soon: nothing runs
            now = next.at;
        }
        if (drawnAt.size() == 11) now = start + milliseconds(310);  // frame 10's time passes late
        next = RunNext(now);
        if (next.phase == Phase::splash) drawnAt.push_back(now);
    }
    ASSERT_EQ(size_t{SPLASH_FRAMES}, drawnAt.size());
    const auto at = [&](int k) { return drawnAt[k] - start; };
    EXPECT_EQ(milliseconds(250), at(10));
    EXPECT_EQ(milliseconds(310), at(11));  // its time (275 ms) had passed
    EXPECT_EQ(milliseconds(310), at(12));  // and so had 300 ms
    for (int k = 13; k < SPLASH_FRAMES; ++k) EXPECT_EQ(milliseconds(25 * k), at(k)) << k;
    EXPECT_EQ(milliseconds(2000), now - start);
}

// Within a frame: its picture, the ticks due in the rest of its 25 ms, and only then its
// measurement. The pulse window that closes at 500 ms, frame 19's time, is measured by frame 19.
TEST_F(PowerCycle, SplashFrameHandlesItsTicksBeforeItsMeasurement) {
    MoveSlider(2250);  // 45000 RPM
    std::vector<uint32_t> rpmAtFrame;
    run.onEvent = [&](RunWatch::Moment moment) {
        if (moment == RunWatch::Moment::splashFrame) rpmAtFrame.push_back(State.Rpm);
        return true;
    };
    run.PowerOnToLoop();
    ASSERT_EQ(size_t{SPLASH_FRAMES}, rpmAtFrame.size());
    EXPECT_EQ(0u, rpmAtFrame[19]);      // drawn at 475 ms, after frame 18's measurement
    EXPECT_EQ(45000u, rpmAtFrame[20]);  // after frame 19's, which followed the 500 ms tick
    EXPECT_EQ(45000u, State.Rpm);
    EXPECT_EQ(45000u, State.MaxRpm);
    EXPECT_STREQ("2250", SliderCaption());
}

// "ON" while a frame waits for its time acts at once: no further frame of this splash, no
// measurement of the waiting one, and the splash again from frame 0, on the steps' grid: from the
// last step's time, the frames already due shown at once.
TEST_F(PowerCycle, OnWhileASplashFrameWaitsStartsItOverAtOnce) {
    run.runner.On();
    run.runner.AdvanceTo(milliseconds(260));  // frame 10, shown at 250 ms, waits
    ASSERT_EQ(11u, run.shown.size());
    run.runner.On();
    run.runner.FinishSplash();
    ASSERT_EQ(size_t{11 + SPLASH_FRAMES}, run.shown.size());
    EXPECT_EQ(ExpectedSplash(114, -20), run.shown[11]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(milliseconds(260), run.shownAt[11 + k]) << k;
    for (int k = 3; k < SPLASH_FRAMES; ++k)
        EXPECT_EQ(milliseconds(200 + 25 * k), run.shownAt[11 + k]) << k;
}

TEST_F(PowerCycle, WebAddressLineFitsAndNamesOnlyTheMaker) {
    const std::string line = WebAddressLine;
    EXPECT_LE(line.size(), 19u);
    EXPECT_NE(std::string::npos, line.find("karvelontech"));
    EXPECT_EQ(line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-/:"),
              std::string::npos);
}

TEST_F(PowerCycle, SplashFrameZeroShowsOnlyTheFinePrint) {
    run.PowerOnToLoop();
    std::memcpy(LcdBuffer, run.shown[0].data(), LCD_BYTES);
    const PixelSet lit = LitPixels();
    ASSERT_FALSE(lit.empty());
    for (auto [x, y] : lit) {
        const bool webLine = y >= 55 && y <= 62;
        const bool version = x >= 85 && x <= 108 && y >= 39 && y <= 46;
        EXPECT_TRUE(webLine || version) << x << "," << y;
    }
}

TEST_F(PowerCycle, FinishedSplashHasMakerAndModelInTheirCells) {
    run.PowerOnToLoop();
    std::memcpy(LcdBuffer, run.shown[52].data(), LCD_BYTES);
    const PixelSet maker = LitPixelsIn(0, 5, LCD_WIDTH - 1, 20);
    const PixelSet model = LitPixelsIn(0, 28, 84, 43);  // left of the version
    ASSERT_FALSE(maker.empty());
    ASSERT_FALSE(model.empty());
    for (auto [x, y] : maker) EXPECT_TRUE(x >= 10 && x <= 105) << x << "," << y;
    for (auto [x, y] : model) EXPECT_TRUE(x >= 42 && x <= 73) << x << "," << y;
    EXPECT_TRUE(LitPixelsIn(0, 0, LCD_WIDTH - 1, 4).empty());
}

TEST_F(PowerCycle, OffDuringTheSplashIsForgotten) {
    run.runner.On();
    run.runner.AdvanceTo(milliseconds(250));
    run.runner.Off();
    EXPECT_EQ(Phase::splash, PowerPhase());
    run.runner.FinishSplash();
    EXPECT_EQ(0, State.PowerOffRequested);
    run.Cycles(4);
    EXPECT_EQ(4, run.cycles);
    run.runner.Off();
    EXPECT_FALSE(PowerCycleActive());
    EXPECT_EQ(1, State.PowerOffRequested);
}

TEST_F(PowerCycle, OnDuringTheLoopRestartsWithoutNesting) {
    MoveSlider(600);  // 12000 RPM
    run.PowerOnToLoop();
    run.Wait(12);  // two more pulse windows have closed
    State.AlarmRpm = 60000;
    State.HobbsCode = 1234;
    State.HobbsHours = 7;
    State.HobbsSeconds = 9;
    State.MaintHours = 88;
    State.MaintMinutes = 8;
    State.FlightLogHours[5] = 3;
    MoveSlider(300);  // the restart must start the peak from the current reading
    const size_t before = run.shown.size();
    run.runner.On();
    EXPECT_EQ(Phase::splash, PowerPhase());
    run.runner.FinishSplash();
    run.Cycles(2);
    EXPECT_EQ(ExpectedSplash(114, -20), run.shown[before]);  // the splash again from frame 0
    EXPECT_EQ(45000u, State.AlarmRpm);
    EXPECT_EQ(1234u, State.HobbsCode);
    EXPECT_EQ(7u, State.HobbsHours);
    EXPECT_EQ(9, State.HobbsSeconds);
    EXPECT_EQ(88u, State.MaintHours);
    EXPECT_EQ(8, State.MaintMinutes);
    EXPECT_EQ(3, State.FlightLogHours[5]);
    EXPECT_EQ(12000u, State.MaxRpm);  // from the Rpm current at the restart, not from 0
    run.runner.Off();  // one "OFF" ends the one power cycle
    EXPECT_FALSE(PowerCycleActive());
}

TEST_F(PowerCycle, OnDuringTheSplashRestartsAtFrameZero) {
    run.runner.On();
    run.runner.AdvanceTo(milliseconds(725));  // 30 frames
    ASSERT_EQ(30u, run.shown.size());
    run.runner.On();
    run.runner.FinishSplash();
    EXPECT_EQ(size_t{30 + SPLASH_FRAMES}, run.shown.size());
    EXPECT_EQ(run.shown[0], run.shown[30]);
    EXPECT_EQ(Phase::loop, PowerPhase());
}

TEST_F(PowerCycle, KeyClickedDuringTheSplashIsHandledByTheFirstCycle) {
    run.runner.On();
    run.runner.AdvanceTo(milliseconds(1000));
    PressKey(keyPush);
    run.runner.FinishSplash();
    EXPECT_EQ(keyPush, State.PendingKey);
    run.Cycles(1);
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
    run.PowerOnToLoop();
    run.Wait(10);
    PressKey(keyClockwise);  // to the max RPM screen
    const int keyStep = run.steps;
    run.Cycles(2);
    ASSERT_EQ(ScreenMaxRpm, State.CurrentScreen);
    HookRecorder hooks;
    int backStep = 0;
    run.onEvent = [&](RunWatch::Moment moment) {
        if (moment == RunWatch::Moment::cycle && State.CurrentScreen == ScreenMain) {
            backStep = run.steps;
            return false;
        }
        return true;
    };
    run.Wait(2000);
    ASSERT_NE(0, backStep);
    const int elapsed = backStep - keyStep;
    EXPECT_GE(elapsed, 29 * TICKS_PER_SECOND);
    EXPECT_LE(elapsed, 30 * TICKS_PER_SECOND + 1);
    EXPECT_EQ(1, hooks.Count(Hook::StoreSettings));
}

TEST_F(PowerCycle, IdleReturnNeverLeavesTheMainScreen) {
    HookRecorder hooks;
    State.IdleSeconds = 0;
    run.PowerOnToLoop();
    run.Cycles(50);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(1, hooks.Count(Hook::StoreSettings));  // only ResetToDefaults stored settings
}

struct LampCase {
    uint32_t slider;  // 3000 pulses: 60000 RPM, above the alarm threshold
    uint8_t acknowledged, phase;
    bool lit;
    Hook hook;
};

TEST_F(PowerCycle, AlarmLampFollowsItsTable) {
    const LampCase cases[] = {
        {3000, 0, 1, true, Hook::AlarmOutputOn},   {3000, 0, 0, false, Hook::AlarmOutputOff},
        {3000, 1, 1, false, Hook::AlarmOutputOff}, {3000, 1, 0, false, Hook::AlarmOutputOff},
        {100, 0, 1, false, Hook::AlarmOutputOff},  {100, 1, 1, false, Hook::AlarmOutputOff},
    };
    for (const auto& c : cases) {
        InstrumentRun lampRun;
        MoveSlider(c.slider);
        lampRun.PowerOnToLoop();  // pulse windows close during the splash
        lampRun.Cycles(1);
        State.AlarmAcknowledged = c.acknowledged;
        State.BlinkPhase = c.phase;
        HookRecorder hooks;
        lampRun.Cycles(1);
        const std::string which = std::to_string(c.slider) + " " +
                                  std::to_string(c.acknowledged) + std::to_string(c.phase);
        EXPECT_EQ(c.lit, LampLit()) << which;
        EXPECT_EQ(1, hooks.Count(c.hook)) << which;
    }
}

// "OFF" during an alarm: a blank LCD and a dark lamp, and nothing else changes: no hook runs and
// the state record is as the last cycle left it.
TEST_F(PowerCycle, OffLeavesABlankLcdAndADarkLamp) {
    MoveSlider(3000);  // 60000 RPM: an alarm
    run.PowerOnToLoop();
    for (int step = 0; step < 30 && !LampLit(); ++step) run.Wait(1);  // it blinks within 3 s
    ASSERT_TRUE(LampLit());
    EXPECT_NE(BLANK, Shown());
    HookRecorder hooks;
    const InstrumentState atOff = State;
    run.runner.Off();
    EXPECT_FALSE(PowerCycleActive());
    EXPECT_EQ(BLANK, Shown());
    EXPECT_FALSE(LampLit());
    EXPECT_TRUE(hooks.calls.empty()) << ::testing::PrintToString(hooks.Names());
    InstrumentState expected = atOff;
    expected.PowerOffRequested = 1;
    EXPECT_EQ(0, std::memcmp(&expected, &State, sizeof State));
    EXPECT_EQ(1, State.AlarmActive);  // the instrument's own flag stays as it was
}

// A restart is no power-off: the LCD shows the splash at once, never a blank frame.
TEST_F(PowerCycle, OnlyOffBlanksTheLcd) {
    run.PowerOnToLoop();
    run.Cycles(3);
    run.runner.On();
    run.runner.AdvanceTo(run.runner.Now());
    EXPECT_EQ(ExpectedSplash(114, -20), Shown());
    run.runner.FinishSplash();
    EXPECT_NE(BLANK, Shown());
}

// Keys pressed while the instrument is off wait in the mailbox, one at a time, and the next "ON"
// clears it.
TEST_F(PowerCycle, KeysPressedWhileOffLandInTheMailbox) {
    run.PowerOnToLoop();
    run.Cycles(2);
    run.runner.Off();
    PressKey(keyF1);
    PressKey(keyPush);
    EXPECT_EQ(keyF1, State.PendingKey);
    EXPECT_EQ(30, State.IdleSeconds);
    run.runner.On();
    EXPECT_EQ(keyNone, State.PendingKey);
}

TEST_F(PowerCycle, KeyStepFollowsKeyFast) {
    run.PowerOnToLoop();
    run.Cycles(1);
    EXPECT_EQ(1, State.KeyStep);
    SetKeyFast(true);
    EXPECT_TRUE(KeyFastChecked());
    EXPECT_EQ(1, State.KeyStep);  // from the next cycle
    run.Cycles(1);
    EXPECT_EQ(10, State.KeyStep);
    SetKeyFast(false);
    run.Cycles(1);
    EXPECT_EQ(1, State.KeyStep);
}

TEST_F(PowerCycle, SecondElapsedAdvancesTheClocksOncePerSecond) {
    MoveSlider(600);  // 12000 RPM: in flight, Hobbs running
    PowerOn();
    for (Next next = RunNext({}); next.phase == Phase::splash; next = RunNext(next.at))
        if (next.at.count() % 125 == 0) ClosePulseWindow();  // windows close, no second passes
    State.SecondElapsed = 1;  // left set by the timer while the instrument was off
    RunNext({});
    EXPECT_EQ(0, State.SecondElapsed);
    for (int tick = 0; tick < 2 * TICKS_PER_SECOND; ++tick) TimebaseTick();  // two seconds
    RunNext({});
    RunNext({});
    EXPECT_EQ(2, State.HobbsSeconds);
    EXPECT_EQ(2, State.FlightSeconds);
}

}  // namespace
