// The real program on an X server, driven by clicks as a user would: dark and blank before "ON",
// the main display after it, the main display again at contrast 10, the display setup with the
// backlight off, and dark and blank after "OFF". The LCD window on the screen is checked pixel for
// pixel against the frames the engine draws headlessly, in the colours the contrast and backlight
// give; at scale 1, and at scale 2 as on a high-density screen, where every LCD pixel must still
// be one solid block. And the demo's command line, the training flight played at x60 from "ON" to
// its logged flight. And the keyboard: the face's keys once the face has focus, and an RPM typed
// into the "Engine RPM" field.
// Usage: xvfb_lcd PATH/TO/tq5 [--screenshots DIR]; exit code 77 (skipped) without Xvfb.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "core/screen.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "engine/lcdcolours.h"
#include "engine/runfile.h"
#include "window/colours.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/lcdtext.h"
#include "tests/xvfb_window.h"

namespace {

using Frame = ScreenFrame;

// What the engine shows behind a headless window with the slider at 1 after these keys, one to a
// cycle, and a cycle more to draw what the last one did. The pulse rate rounds to 0 % and to bar
// column 0, so the frame is the same whatever the timers did.
Frame ExpectedFrame(const std::vector<uint8_t>& keys = {}) {
    InstrumentRun run;
    run.PowerOnToLoop();
    run.Cycles(1);
    for (const uint8_t key : keys) {
        PressKey(key);
        run.Cycles(1);
    }
    run.Cycles(2);
    return run.shown.back();
}

// The main display once the slider stands at `pulses` and two pulse windows have closed on it.
Frame ExpectedFrameAt(uint32_t pulses) {
    InstrumentRun run;
    run.PowerOnToLoop();
    run.Cycles(1);
    MoveSlider(pulses);
    run.Wait(10);
    run.Cycles(2);
    return run.shown.back();
}

class RealWindow : public WindowOnXvfb, public ::testing::WithParamInterface<int> {
protected:
    RealWindow() { scale = GetParam(); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }
};

TEST_P(RealWindow, WhatThePilotSeesFollowsThePowerTheContrastAndTheBacklight) {
    const Frame blank(LCD_BYTES, 0);
    const Frame main = ExpectedFrame();
    const Frame backlightOff = ExpectedFrame({keyPush, keyClockwise, keyClockwise, keyPush,
                                              keyClockwise, keyClockwise, keyPush, keyClockwise});
    ASSERT_NE(main, blank);

    const std::optional<QPoint> found = FindWindow();
    ASSERT_TRUE(found) << "no window of 621 x 435 at scale " << scale
                       << " appeared; see xvfb_lcd.tq5.log";
    window = *found;
    image1 = window + IMAGE1_AT * scale;

    // Before "ON": a dark lamp and a blank LCD.
    ASSERT_TRUE(PollFor([&] { return TakeShot() && Lamp() == clMaroon; }, 10000))
        << "the window was not painted with its dark lamp";
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(blank, {}, "before ON"));
    SaveWindow(shot, window, scale, "window-off@s.png");

    ASSERT_TRUE(ClickAt(ON_AT));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(main, {}, "the main display"));  // after the 2 s splash
    EXPECT_EQ(Lamp(), clMaroon);                                            // no alarm
    SaveWindow(shot, window, scale, "window-running@s.png");

    // Contrast 10: F2 opens the contrast screen, each F2 there is a step down; the knob goes back.
    // The 27 steps go as a run of clicks 150 ms apart; should one of them have found the mailbox
    // still full, the steps missing are pressed one by one.
    ASSERT_NO_FATAL_FAILURE(Press(F2_AT));
    ASSERT_TRUE(ClickAt(F2_AT, 37 - 10));
    int contrast = -1;
    for (int round = 0; round < 5 && contrast != 10; ++round) {
        contrast = SettledContrastBar();
        for (int step = contrast; step > 10; --step) ASSERT_NO_FATAL_FAILURE(Press(F2_AT));
    }
    ASSERT_EQ(10, contrast);
    ASSERT_NO_FATAL_FAILURE(Press(KNOB_AT));
    ASSERT_NO_FATAL_FAILURE(
        ExpectLcdShows(main, LcdColoursFor(10, true), "the main display at contrast 10"));
    SaveWindow(shot, window, scale, "window-contrast10@s.png");

    // The backlight switched off on DISP SETUP: the menu, DISPLAY SETUP, BACKLIGHT, OFF.
    for (QPoint key : {KNOB_AT, CLOCKWISE_AT, CLOCKWISE_AT, KNOB_AT, CLOCKWISE_AT, CLOCKWISE_AT,
                       KNOB_AT, CLOCKWISE_AT})
        ASSERT_NO_FATAL_FAILURE(Press(key));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(backlightOff, LcdColoursFor(10, false),
                                           "DISP SETUP with the backlight off"));
    SaveWindow(shot, window, scale, "window-backlight-off@s.png");

    // "OFF": blank and dark again, in the panel's colours as they were left.
    ASSERT_TRUE(ClickAt(OFF_AT));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(blank, LcdColoursFor(10, false), "after OFF"));
    EXPECT_EQ(Lamp(), clMaroon);
    SaveWindow(shot, window, scale, "window-after-off@s.png");
    EXPECT_TRUE(program->Running()) << "the program ended by itself";
}

INSTANTIATE_TEST_SUITE_P(Scale, RealWindow, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// What a new program shows after "ON" and the training flight played from the start, to its end
// and a little past it, then after these keys, one to a cycle, and a cycle more.
Frame AfterTheTrainingFlight(const std::vector<uint8_t>& keys = {}) {
    const RunFile flight = ReadRunFile(TQ5_SOURCE_DIR "/runs/training-flight.csv");
    InstrumentRun run;
    run.runner.On();
    RunSamplesReader reader{flight.samples};
    run.runner.Play(SourceOf(reader));
    run.runner.FinishRun();
    run.Wait(20);
    for (const uint8_t key : keys) {
        PressKey(key);
        run.Cycles(1);
    }
    run.Cycles(2);
    return run.shown.back();
}

using DemoWindow = WindowOnXvfb;

// The demo's command line: about 20 seconds later the run has ended, the main display shows the
// flight's time, and, the time paused on the speeds' list, the flight log holds the flight.
TEST_F(DemoWindow, PlaysTheTrainingFlightAtSixtyTimesAndLogsItsFlight) {
    const Frame afterTheRun = AfterTheTrainingFlight();
    const Frame theLog =
        AfterTheTrainingFlight({keyPush, keyClockwise, keyPush, keyClockwise, keyPush});
    ASSERT_NE(afterTheRun, theLog);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(
        Start({"--run", TQ5_SOURCE_DIR "/runs/training-flight.csv", "--speed", "60", "--on"}));
    const std::optional<QPoint> found = FindWindow();
    ASSERT_TRUE(found) << "no window appeared; see xvfb_lcd.tq5.log";
    window = *found;
    image1 = window + IMAGE1_AT;
    ASSERT_NO_FATAL_FAILURE(
        ExpectLcdShows(afterTheRun, {}, "the main display after the run", 90000));
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    std::printf("the flight was over %.1f s after the program started\n", seconds.count());
    EXPECT_GE(seconds.count(), 1190.0 / 60 - 0.5);  // not sooner than x60 allows
    EXPECT_LE(seconds.count(), 45.0);               // about 20 s, however slow the screenshots
    SaveWindow(shot, window, scale, "window-run-end@s.png");
    // "Pause" is the first speed; keys are still taken while the time stands.
    ASSERT_TRUE(ClickAt(SPEED_AT));
    ASSERT_TRUE(Command("xdotool key --delay 100 Home Return"));
    for (QPoint key : {KNOB_AT, CLOCKWISE_AT, KNOB_AT, CLOCKWISE_AT, KNOB_AT})
        ASSERT_NO_FATAL_FAILURE(Press(key));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(theLog, {}, "the flight log after the run"));
    SaveWindow(shot, window, scale, "window-run-log@s.png");
    EXPECT_TRUE(program->Running()) << "the program ended by itself";
}

using KeyboardWindow = WindowOnXvfb;

// The face takes the keys once clicked, and shows it; each key does what a click on its control
// does. An RPM typed into the field sets the slider: 45000 RPM is 2250 pulses, the main display's
// 90 %.
TEST_F(KeyboardWindow, TheFacesKeysAndTheRpmFieldWorkTheInstrument) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::optional<QPoint> found = FindWindow();
    ASSERT_TRUE(found) << "no window appeared; see xvfb_lcd.tq5.log";
    window = *found;
    image1 = window + IMAGE1_AT;
    ASSERT_TRUE(ClickAt(ON_AT));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(ExpectedFrame(), {}, "the main display"));

    ASSERT_TRUE(ClickAt(FACE_AT));  // the face takes the keyboard from "ON"
    const struct {
        const char* key;
        uint8_t delivers;
    } keys[] = {{"Return", keyPush}, {"Right", keyClockwise}, {"Down", keyF2},
                {"Left", keyAntiClockwise}, {"Up", keyF1}, {"space", keyPush}};
    std::vector<uint8_t> delivered;
    for (const auto& k : keys) {
        ASSERT_NO_FATAL_FAILURE(Key(k.key));
        delivered.push_back(k.delivers);
        ASSERT_NO_FATAL_FAILURE(
            ExpectLcdShows(ExpectedFrame(delivered), {}, std::string("after the key ") + k.key));
        if (delivered.size() == 1) SaveWindow(shot, window, scale, "window-keys@s.png");
    }
    // Back on the main display through EXIT MENU: the RPM typed into the field.
    ASSERT_TRUE(ClickAt(RPM_FIELD_AT));
    ASSERT_TRUE(Command("xdotool key --delay 50 ctrl+a"));
    ASSERT_TRUE(Command("xdotool type --delay 50 45000"));
    ASSERT_TRUE(Command("xdotool key Return"));
    ASSERT_NO_FATAL_FAILURE(ExpectLcdShows(ExpectedFrameAt(2250), {}, "the main display at 90 %"));
    SaveWindow(shot, window, scale, "window-rpm@s.png");
    EXPECT_TRUE(program->Running()) << "the program ended by itself";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xvfb_lcd PATH/TO/tq5 [--screenshots DIR]\n");
        return 2;
    }
    testName = "xvfb_lcd";
    programPath = argv[1];
    if (argc >= 4 && std::string(argv[2]) == "--screenshots") screenshotDir = argv[3];
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (!HaveProgram(tool)) {
            std::printf("xvfb_lcd: SKIPPED: %s is not installed (tools/deps.sh installs Xvfb, "
                        "xdotool and ImageMagick)\n",
                        tool);
            return 77;
        }
    }
    return RUN_ALL_TESTS();
}
