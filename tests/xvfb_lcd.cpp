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
#include "tests/xvfb_session.h"

namespace {

std::string programPath;
std::string screenshotDir;

constexpr QPoint IMAGE1_AT{40, 93};  // inside Panel1 (39, 92) and its one-pixel bevel
constexpr QSize IMAGE1_SIZE{229, 133};
constexpr QPoint LAMP_AT{156, 28};
constexpr QPoint ON_AT{88, 352};
constexpr QPoint OFF_AT{244, 352};
constexpr QPoint KNOB_AT{155, 271};
constexpr QPoint F2_AT{219, 258};
constexpr QPoint CLOCKWISE_AT{31, 296};
constexpr QPoint FACE_AT{20, 160};      // the face picture, clear of every control on it
constexpr QPoint RPM_FIELD_AT{481, 87};  // the "Engine RPM" field
constexpr QSize WINDOW_SIZE{621, 435};
constexpr QPoint SPEED_AT{288, 399};  // the speeds' list
constexpr QSize LCD_PAINTED{228, 128};

using Frame = std::vector<uint8_t>;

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

QRgb Opaque(uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// True when the scale x scale screen pixels from `at` on all have the colour `c`.
bool SolidBlock(const QImage& shot, QPoint at, int scale, QRgb c) {
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (shot.pixel(at + QPoint(dx, dy)) != c) return false;
    return true;
}

// The LCD picture on the screen, read back into display memory, at `scale` screen pixels per
// picture pixel. Empty, with the reason, unless every LCD pixel is one solid block of 2 scale x
// 2 scale screen pixels in the given lit or unlit colour, never a blurred edge, and the strip the
// presenter never paints (column 228, rows 128 ... 132) still has the panel's colour.
std::optional<Frame> ReadLcd(const QImage& shot, QPoint image1, int scale, LcdColours colours,
                             std::string& why) {
    const QRgb lit = Opaque(colours.lit), unlit = Opaque(colours.unlit);
    Frame frame(LCD_BYTES, 0);
    const int block = 2 * scale;
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            const QPoint at = image1 + QPoint(block * x, block * y);
            const QRgb c = shot.pixel(at);
            if ((c != lit && c != unlit) || !SolidBlock(shot, at, block, c)) {
                char found[16];
                std::snprintf(found, sizeof found, "%06X", c & 0xFFFFFFu);
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                      found + ", not a solid lit or unlit block";
                return std::nullopt;
            }
            if (c == lit) frame[(y / 8) * LCD_WIDTH + x] |= PixelMask[y % 8];
        }
    for (int y = 0; y < IMAGE1_SIZE.height(); ++y)
        for (int x = 0; x < IMAGE1_SIZE.width(); ++x)
            if ((x == 228 || y >= 128) &&
                !SolidBlock(shot, image1 + scale * QPoint(x, y), scale, clScrollBar)) {
                why = "the unpainted strip was painted at (" + std::to_string(x) + ", " +
                      std::to_string(y) + ")";
                return std::nullopt;
            }
    return frame;
}

std::string AsText(const Frame& frame) {
    uint8_t buffer[LCD_BYTES];
    std::copy(frame.begin(), frame.end(), buffer);
    return LcdAsText(buffer);
}

bool PollFor(const std::function<bool()>& done, int timeoutMs, int intervalMs = 200) {
    for (int waited = 0; waited <= timeoutMs; waited += intervalMs) {
        if (done()) return true;
        ChildProcess::Sleep(intervalMs);
    }
    return false;
}

// The window's picture as a PNG file in the screenshot directory, when one was given; NAME's
// "@s" becomes "" at scale 1 and "@2x" at scale 2.
void SaveWindow(const QImage& shot, QPoint window, int scale, std::string name) {
    if (screenshotDir.empty()) return;
    name.replace(name.find("@s"), 2, scale == 1 ? "" : "@" + std::to_string(scale) + "x");
    const std::string path = screenshotDir + "/" + name;
    ASSERT_TRUE(
        shot.copy(QRect(window, WINDOW_SIZE * scale)).save(QString::fromStdString(path), "PNG"))
        << path;
}

// The program on its own X server, at a device pixel ratio of 1, or of 2 as on a high-density
// screen, started with the options a test gives it.
class WindowOnXvfb : public ::testing::Test {
protected:
    int scale = 1;
    XvfbServer server{"xvfb_lcd.xvfb.log"};
    std::unique_ptr<ChildProcess> program;
    QImage shot;
    QPoint window;  // the window's top left on the screen
    QPoint image1;  // the LCD picture's

    void Start(const std::vector<std::string>& options = {}) {
        ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start; see xvfb_lcd.xvfb.log";
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
        std::vector<std::string> args{programPath};
        args.insert(args.end(), options.begin(), options.end());
        program = std::make_unique<ChildProcess>(args, "xvfb_lcd.tq5.log");
    }

    void TearDown() override {
        if (HasFailure() && !shot.isNull()) shot.save("xvfb_lcd.last.png", "PNG");
    }

    // The window's top left on the screen, once it is there at its size.
    std::optional<QPoint> FindWindow() {
        std::optional<QPoint> found;
        PollFor(
            [&] {
                std::string id, geometry;
                if (!Command("xdotool search --name '^Cirrovane Zenthar TQ-5$'", &id) ||
                    !Command("xdotool getwindowgeometry --shell " + id.substr(0, id.find('\n')),
                             &geometry))
                    return false;
                int x = -1, y = -1, w = 0, h = 0;
                std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &x, &y, &w,
                            &h);
                if (QSize(w, h) != WINDOW_SIZE * scale) return false;
                found = QPoint(x, y);
                return true;
            },
            15000);
        return found;
    }

    bool TakeShot() {
        shot = Screenshot("xvfb_lcd.shot.png");
        return !shot.isNull();
    }

    QRgb Lamp() const { return shot.pixel(window + LAMP_AT * scale); }
    QImage LcdArea() const { return shot.copy(QRect(image1, LCD_PAINTED * scale)); }

    // No --sync: it would wait for a motion that never comes when the pointer is already there.
    // The X server handles the motion and the click in the order they were sent.
    bool ClickAt(QPoint inWindow, int times = 1) {
        const QPoint at = window + inWindow * scale;
        return Command("xdotool mousemove " + std::to_string(at.x()) + " " +
                           std::to_string(at.y()) + " click --repeat " + std::to_string(times) +
                           " --delay 150 1",
                       nullptr, 10 + times);
    }

    // A click on a key of the face, then a wait until the LCD shows its effect: the next key
    // never finds the mailbox full, so none is dropped.
    void Press(QPoint key) {
        ASSERT_TRUE(TakeShot());
        const QImage before = LcdArea();
        ASSERT_TRUE(ClickAt(key));
        ASSERT_TRUE(PollFor([&] { return TakeShot() && LcdArea() != before; }, 10000, 100))
            << "the key at " << key.x() << ", " << key.y() << " changed nothing on the LCD";
    }

    // A key of the keyboard (xdotool's name for it) to the window, then a wait until the LCD
    // shows its effect.
    void Key(const std::string& key) {
        ASSERT_TRUE(TakeShot());
        const QImage before = LcdArea();
        ASSERT_TRUE(Command("xdotool key " + key));
        ASSERT_TRUE(PollFor([&] { return TakeShot() && LcdArea() != before; }, 10000, 100))
            << "the key " << key << " changed nothing on the LCD";
    }

    // Waits until the LCD window shows `expected` in `colours`; fails with both frames otherwise.
    void ExpectLcdShows(const Frame& expected, LcdColours colours, const std::string& what,
                        int timeoutMs = 20000) {
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(LCD_BYTES)) << what;
        std::string why = "no screenshot";
        std::optional<Frame> shown;
        PollFor(
            [&] {
                if (!TakeShot()) return false;
                shown = ReadLcd(shot, image1, scale, colours, why);
                return shown && *shown == expected;
            },
            timeoutMs, 300);
        ASSERT_TRUE(shown) << what << ": " << why;
        if (*shown != expected) {
            std::ofstream("xvfb_lcd.expected.txt") << AsText(expected);
            std::ofstream("xvfb_lcd.actual.txt") << AsText(*shown);
            FAIL() << what
                   << ": the LCD window differs; see xvfb_lcd.expected.txt and "
                      "xvfb_lcd.actual.txt";
        }
    }

    // The contrast bar once two screenshots in a row agree: a step's own frame may still show
    // the bar before it, and the next cycle draws it. -1 when it does not settle.
    int SettledContrastBar() {
        int last = -2;
        for (int shots = 0; shots < 50; ++shots) {
            if (!TakeShot()) continue;
            const int bar = ContrastBar();
            if (bar == last && bar >= 0) return bar;
            last = bar;
            ChildProcess::Sleep(200);
        }
        return -1;
    }

    // The contrast the contrast screen's bar shows: it covers columns 0 ... 2 x contrast - 1.
    int ContrastBar() {
        std::string why;
        for (int c = 0; c <= 57; ++c) {
            const std::optional<Frame> frame =
                ReadLcd(shot, image1, scale, LcdColoursFor(static_cast<uint8_t>(c), true), why);
            if (!frame) continue;
            int width = 0;
            while (width < 113 && ((*frame)[2 * LCD_WIDTH + width + 1] & PixelMask[4])) ++width;
            return width == 0 ? 0 : (width + 1) / 2;
        }
        return -1;
    }
};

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
