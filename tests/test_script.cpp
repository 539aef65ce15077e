// tq5-script's commands: names and values, the virtual clock, the power cycle, the LCD picture.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "core/timebase.h"
#include "lcd/text.h"
#include "png/rgbpng.h"
#include "engine/instrument.h"
#include "engine/lcdcolours.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/lcdtext.h"
#include "tests/test_script_run.h"

namespace {

const std::string ZEROS6 = "0,0,0,0,0,0";
const std::string ZEROS24 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
// The hours of 24 empty flight log entries.
const std::string EMPTY_LOG_HOURS = "255,255,255,255,255,255,255,255,255,255,255,255,255,255,255,"
                                    "255,255,255,255,255,255,255,255,255";
const std::string BLANK_LCD = [] {
    std::string line(LCD_WIDTH, '.');
    std::string text;
    for (int y = 0; y < LCD_HEIGHT; ++y) text += line + "\n";
    return text;
}();

struct NameValue {
    const char* name;
    std::string value;
};

// "print A B C" and the lines it must print.
std::string PrintLine(const std::vector<NameValue>& fields) {
    std::string line = "print";
    for (const auto& f : fields) line += std::string(" ") + f.name;
    return line + "\n";
}

std::string Printed(const std::vector<NameValue>& fields) {
    std::string text;
    for (const auto& f : fields) text += std::string(f.name) + "=" + f.value + "\n";
    return text;
}

// A script and what it prints; it must end well and say nothing on stderr.
struct PrintCase {
    const char* script;
    const char* printed;
};

template <std::size_t N> void ExpectPrinted(const PrintCase (&cases)[N]) {
    for (const PrintCase& c : cases) ExpectScriptGives({c.script, 0, c.printed, ""});
}

TEST(ScriptProgram, HelpListsEveryCommandAndName) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({"--help"}, "");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.err);
    for (const char* text : {"on ",
                             "off ",
                             "key push|cw|ccw|f1|f2",
                             "slider N",
                             "keyfast on|off",
                             "cycle [N]",
                             "wait DURATION",
                             "lcd ",
                             "shot FILE [SCALE]",
                             "print NAME...",
                             "expect NAME VALUE",
                             "set NAME VALUE",
                             "-h, --help",
                             "--version",
                             "EditDigits 6x0-9",
                             "HobbsHours 0-10000",
                             "Contrast 0-57",
                             "KeyStep 1|10",
                             "ReturnScreen screen|none",
                             "Lamp",
                             "Power",
                             "3  output lost"})
        EXPECT_NE(std::string::npos, run.out.find(text)) << text;
    for (std::size_t hook = 0; hook < HOOK_COUNT; ++hook)
        EXPECT_NE(std::string::npos, run.out.find(HookName(static_cast<Hook>(hook))));
}

TEST(ScriptProgram, CommentsBlankLinesAndSpacingAreIgnored) {
    ExpectScriptGives({"# a comment\n\n   \t\nprint   Power\t Lamp   # why\r\n#on\n", 0,
                       "Power=off\nLamp=maroon\n", ""});
}

// Every field of the state record by its own name, and the window's values, at program start.
TEST(ScriptProgram, PrintsEveryNameAsItStandsAtProgramStart) {
    const std::vector<NameValue> fields = {
        {"HourFractionDecimal", "0"},
        {"HobbsRpm", "0"},
        {"FlightAutoDetect", "0"},
        {"TakeoffRpm", "0"},
        {"DisplayPercent", "0"},
        {"ScaleRpm", "0"},
        {"AlarmRpm", "0"},
        {"AlarmEnabled", "0"},
        {"PulsesPerRev100", "0"},
        {"PeriodMode", "0"},
        {"FullScaleRpm", "0"},
        {"Contrast", "0"},
        {"Backlight", "0"},
        {"PulseCount", "0"},
        {"LastWindowPulses", "0"},
        {"PulsePeriod", "0"},
        {"PeriodConstant", "0"},
        {"Rpm", "0"},
        {"MaxRpm", "0"},
        {"AlarmActive", "0"},
        {"AlarmAcknowledged", "0"},
        {"BlinkTicks", "0"},
        {"BlinkPhase", "0"},
        {"SecondTicks", "0"},
        {"SecondElapsed", "0"},
        {"InFlight", "0"},
        {"FlightValid", "0"},
        {"FlightSeconds", "0"},
        {"FlightMinutes", "0"},
        {"FlightHours", "0"},
        {"LandingCountdown", "0"},
        {"FlightLogHours", EMPTY_LOG_HOURS},  // the log starts empty
        {"FlightLogMinutes", ZEROS24},
        {"HobbsSeconds", "0"},
        {"HobbsMinutes", "0"},
        {"HobbsHours", "0"},
        {"MaintMinutes", "0"},
        {"MaintHours", "0"},
        {"HobbsCode", "0"},
        {"PendingKey", "0"},
        {"KeyStep", "0"},
        {"IdleSeconds", "0"},
        {"CurrentScreen", "none"},
        {"ReturnScreen", "none"},
        {"Cursor", "0"},
        {"Editing", "0"},
        {"EditDigits", ZEROS6},
        {"NewCode", "0"},
        {"PowerOffRequested", "0"},
        {"Lamp", "maroon"},  // dark: the instrument is off
        {"Label13", "1"},    // the slider's position
        {"Power", "off"},
    };
    ExpectScriptGives({PrintLine(fields), 0, Printed(fields), ""});
}

TEST(ScriptProgram, OnLoadsTheFactorySettingsAndStartsTheMainDisplay) {
    const std::vector<NameValue> fields = {
        {"HobbsRpm", "10000"},
        {"FlightAutoDetect", "1"},
        {"TakeoffRpm", "10000"},
        {"DisplayPercent", "1"},
        {"ScaleRpm", "25000"},
        {"AlarmRpm", "45000"},
        {"AlarmEnabled", "1"},
        {"PulsesPerRev100", "600"},
        {"FullScaleRpm", "50000"},
        {"Contrast", "37"},
        {"Backlight", "1"},
        {"PeriodConstant", "312500"},
        {"CurrentScreen", "ScreenMain"},
        {"Cursor", "0"},
        {"PowerOffRequested", "0"},
        {"Label13", "3"},
        {"Power", "on"},
    };
    ExpectScriptGives({"slider 3\non\n" + PrintLine(fields), 0, Printed(fields), ""});
}

// Each case is a script and what it prints: the 100 ms steps, the 500 ms tick on every fifth step
// counted from program start, a main-loop cycle after each step's ticks while on, none while off.
TEST(ScriptProgram, WaitRunsTheTimersAndOneCyclePerStep) {
    const PrintCase cases[] = {
        {"wait 1000ms\nprint BlinkPhase", "BlinkPhase=0\n"},
        {"wait 1100ms\nprint BlinkPhase", "BlinkPhase=1\n"},
        {"wait 1s\nwait 100ms\nwait 1s\nprint BlinkPhase", "BlinkPhase=1\n"},
        {"wait 2200ms\nprint BlinkPhase", "BlinkPhase=0\n"},
        {"wait 900ms\nprint SecondElapsed", "SecondElapsed=0\n"},
        {"wait 1s\nprint SecondElapsed", "SecondElapsed=1\n"},
        {"on\nwait 2s\nprint SecondElapsed", "SecondElapsed=0\n"},
        {"wait 0s\nprint BlinkTicks", "BlinkTicks=0\n"},
        {"wait 300ms\nprint BlinkTicks SecondTicks", "BlinkTicks=3\nSecondTicks=3\n"},
        {"wait 1m\nprint SecondTicks", "SecondTicks=0\n"},
        {"wait 1h\nprint BlinkTicks", "BlinkTicks=8\n"},
        // Off: no sample, so the pulse windows stay empty; Label13 names the slider all the same.
        {"slider 9\nwait 1s\nprint LastWindowPulses Label13", "LastWindowPulses=0\nLabel13=9\n"},
        // The splash closes a window at 2.0 s, with the slider sampled at 1.
        {"on\nslider 7\nwait 400ms\nprint LastWindowPulses", "LastWindowPulses=1\n"},
        {"on\nslider 7\nwait 500ms\nprint LastWindowPulses Rpm", "LastWindowPulses=7\nRpm=140\n"},
        {"wait 300ms\non\nslider 7\nwait 200ms\nprint LastWindowPulses", "LastWindowPulses=7\n"},
        // Two windows without a sample: the second one reads 0.
        {"on\nslider 7\nwait 500ms\noff\nwait 1s\nprint LastWindowPulses", "LastWindowPulses=0\n"},
    };
    ExpectPrinted(cases);
}

TEST(ScriptProgram, ShortWaitsAddUpToOneLongWait) {
    const std::string fields = "print BlinkTicks BlinkPhase SecondTicks Rpm MaxRpm PulseCount "
                               "LastWindowPulses FlightSeconds IdleSeconds HobbsSeconds Lamp\n";
    std::string stepwise = "on\nslider 2400\nkey push\n";
    for (int i = 0; i < 47; ++i) stepwise += "wait 100ms\n";
    ScriptDir dir;
    const ScriptRun once = dir.Run("on\nslider 2400\nkey push\nwait 4700ms\n" + fields);
    const ScriptRun steps = dir.Run(stepwise + fields);
    EXPECT_EQ(0, once.status);
    EXPECT_EQ(once.out, steps.out);
    EXPECT_NE(std::string::npos, once.out.find("Rpm=48000\n"));
}

// The splash lets 2.0 s pass, 20 steps: the blink phase toggles at the 11th and 22nd tick from
// program start, the instrument seconds come at the 10th and 20th, and the pulse windows closed
// during the splash read the slider its frames sampled.
TEST(ScriptProgram, OnLetsTwoSecondsPassInTheSplash) {
    const PrintCase cases[] = {
        {"on\nprint BlinkTicks BlinkPhase SecondTicks SecondElapsed LastWindowPulses",
         "BlinkTicks=9\nBlinkPhase=1\nSecondTicks=0\nSecondElapsed=1\nLastWindowPulses=1\n"},
        {"wait 700ms\nslider 2250\non\nprint BlinkTicks BlinkPhase SecondTicks Label13 Rpm",
         "BlinkTicks=5\nBlinkPhase=0\nSecondTicks=7\nLabel13=2250\nRpm=45000\n"},
        // The first window of the splash closes at 500 ms: from 400 ms on, its first two frames
        // have sampled the slider, so it reads 2250, not the 0 of the windows while off.
        {"wait 400ms\nslider 2250\non\nprint LastWindowPulses Rpm MaxRpm",
         "LastWindowPulses=2250\nRpm=45000\nMaxRpm=45000\n"},
        // A restart plays the whole splash again: 4.0 s, 40 ticks.
        {"on\non\nprint BlinkTicks BlinkPhase SecondTicks",
         "BlinkTicks=7\nBlinkPhase=1\nSecondTicks=0\n"},
        // Steps after the splash are the main loop's, one cycle each.
        {"on\nwait 100ms\nprint BlinkTicks SecondTicks SecondElapsed",
         "BlinkTicks=10\nSecondTicks=1\nSecondElapsed=0\n"},
    };
    ExpectPrinted(cases);
}

// After `on` the LCD shows the splash's last frame, as committed for the engine's own test.
TEST(ScriptProgram, OnEndsOnTheSplashsLastFrame) {
    std::ifstream in(TQ5_SOURCE_DIR "/tests/golden/splash_frame_79.txt");
    const std::string expected{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    ASSERT_NE(BLANK_LCD, expected);
    ScriptDir dir;
    const ScriptRun run = dir.Run("on\nlcd\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(expected, run.out);
}

TEST(ScriptProgram, CycleRunsTheMainLoopWithoutTimePassing) {
    const PrintCase cases[] = {
        {"on\nkey cw\nprint PendingKey CurrentScreen", "PendingKey=2\nCurrentScreen=ScreenMain\n"},
        {"on\nkey cw\ncycle 0\nprint PendingKey", "PendingKey=2\n"},
        {"on\nkey cw\ncycle\nprint PendingKey CurrentScreen",
         "PendingKey=0\nCurrentScreen=ScreenMaxRpm\n"},
        // The counters stand where the splash left them.
        {"on\nkey cw\ncycle 1000\nprint CurrentScreen BlinkTicks SecondTicks",
         "CurrentScreen=ScreenMaxRpm\nBlinkTicks=9\nSecondTicks=0\n"},
        {"on\nkeyfast on\ncycle\nprint KeyStep\nkeyfast off\ncycle\nprint KeyStep",
         "KeyStep=10\nKeyStep=1\n"},
        // The key handlers' rule: one key waits, a second is dropped, both restart the countdown.
        {"wait 2s\non\nkey f2\nkey cw\nprint PendingKey IdleSeconds",
         "PendingKey=5\nIdleSeconds=30\n"},
    };
    ExpectPrinted(cases);
}

TEST(ScriptProgram, OffEndsTheLoopBeforeAnotherCycle) {
    ExpectScriptGives({"on\nkey cw\noff\nprint Power PendingKey\ncycle\nprint Power\n", 2,
                       "Power=off\nPendingKey=2\n", "line 5: cycle while the instrument is off\n"});
}

TEST(ScriptProgram, TheScriptMayEndOrFailWhileTheInstrumentIsOn) {
    const ScriptCase cases[] = {
        {"on\nwait 1s\nprint Power", 0, "Power=on\n", ""},
        {"on\non\non", 0, "", ""},
        {"on\nexpect Power off\nprint Power", 1, "", "line 2: expected Power=off, got on\n"},
        {"on\nwait 1s\nwait 150ms\nprint Power", 2, "",
         "line 3: duration '150ms' is not a multiple of 100 ms\n"},
        {"on\noff\non\nbogus", 2, "", "line 4: unknown command 'bogus'\n"},
    };
    for (const ScriptCase& c : cases) ExpectScriptGives(c);
}

TEST(ScriptProgram, ExpectComparesThePrintedText) {
    ExpectScriptPrints("on\nexpect CurrentScreen ScreenMain\nexpect Lamp maroon\n"
                       "expect EditDigits 0,0,0,0,0,0\nexpect Label13 1",
                       "");
    ExpectScriptEndsWith("expect EditDigits 0,0,0,0,0", 1,
                         "line 1: expected EditDigits=0,0,0,0,0, got 0,0,0,0,0,0");
}

// The picture the engine itself shows: the same power cycle run in-process on the runner, stopped
// after `cycles` main-loop cycles.
std::string EngineFrame(uint32_t slider, int cycles) {
    InstrumentRun run;
    MoveSlider(slider);
    run.PowerOnToLoop();
    run.Cycles(static_cast<uint64_t>(cycles));
    uint8_t frame[LCD_BYTES];
    std::copy(run.shown.back().begin(), run.shown.back().end(), frame);
    return LcdAsText(frame);
}

TEST(ScriptProgram, LcdPrintsThePicturePresentedLast) {
    const std::string splash = EngineFrame(2250, 0);
    const std::string main = EngineFrame(2250, 1);
    ASSERT_NE(splash, main);
    ASSERT_NE(BLANK_LCD, splash);
    ScriptDir dir;
    const ScriptRun run = dir.Run("lcd\nslider 2250\non\nlcd\ncycle\nlcd\noff\nwait 1s\nlcd\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(BLANK_LCD + splash + main + BLANK_LCD, run.out);  // blank again once off
}

// The colour of each block of a shot, pixel by pixel, against the `lcd` text of the same frame.
void ExpectShotShows(const std::filesystem::path& file, int scale, const std::string& lcd,
                     LcdColours colours = {}) {
    RgbPicture image;
    std::string why;
    ASSERT_TRUE(ReadRgbPng(file.c_str(), image, why)) << file << ": " << why;
    ASSERT_EQ(LCD_WIDTH * scale, image.width);
    ASSERT_EQ(LCD_HEIGHT * scale, image.height);
    int wrong = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool lit = lcd[(y / scale) * (LCD_WIDTH + 1) + x / scale] == '#';
            if (image.Pixel(x, y) != (lit ? colours.lit : colours.unlit)) ++wrong;
        }
    EXPECT_EQ(0, wrong) << file;
}

TEST(ScriptProgram, ShotWritesThePictureAtItsScale) {
    ScriptDir dir;
    const ScriptRun run =
        dir.Run("slider 2250\non\nwait 1s\nlcd\nshot two.png\nshot one.png 1\nshot big.png 16\n");
    ASSERT_EQ(0, run.status) << run.err;
    ASSERT_NE(BLANK_LCD, run.out);
    ExpectShotShows(dir.path / "two.png", 2, run.out);
    ExpectShotShows(dir.path / "one.png", 1, run.out);
    ExpectShotShows(dir.path / "big.png", 16, run.out);
}

// A shot is in the colours the panel had when the frame was painted: they follow the contrast and
// backlight hooks as they are called, not the settings as such.
TEST(ScriptProgram, ShotPaintsInThePanelsColoursOfTheFrame) {
    const struct {
        const char* name;
        std::string keys;
        LcdColours colours;
    } cases[] = {
        {"factory", "", {}},
        // F2 opens CONTRAST and each F2 there is a step down with ApplyContrast; a cycle each.
        {"contrast 35", "key f2\ncycle\nkey f2\ncycle\nkey f2\ncycle\n", LcdColoursFor(35, true)},
        // The setting alone changes nothing: no hook ran.
        {"contrast set", "set Contrast 10\ncycle\n", {}},
        // The backlight hook of the cycle after the switch.
        {"backlight off",
         "key push\ncycle\nkey cw\ncycle\nkey cw\ncycle\nkey push\ncycle\nkey cw\ncycle\n"
         "key cw\ncycle\nkey push\ncycle\nkey cw\ncycle\ncycle\n",
         LcdColoursFor(37, false)},
        // "OFF": the blank LCD keeps the panel's colours.
        {"off",
         "key push\ncycle\nkey cw\ncycle\nkey cw\ncycle\nkey push\ncycle\nkey cw\ncycle\n"
         "key cw\ncycle\nkey push\ncycle\nkey cw\ncycle\ncycle\noff\n",
         LcdColoursFor(37, false)},
        // "ON" loads the factory settings and applies them.
        {"on again", "key f2\ncycle\nkey f2\ncycle\noff\non\ncycle\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDir dir;
        const ScriptRun run = dir.Run("on\ncycle\n" + c.keys + "lcd\nshot frame.png\n");
        ASSERT_EQ(0, run.status) << run.err;
        ExpectShotShows(dir.path / "frame.png", 2, run.out, c.colours);
    }
}

// The file name reaches the system as written: no resource paths, no re-encoding.
TEST(ScriptProgram, ShotWritesExactlyThePathGiven) {
    for (const std::string name : {":colon.png", "\xff\xfe.png", "sub/inner.png", "no-suffix"}) {
        ScriptDir dir;
        std::filesystem::create_directory(dir.path / "sub");
        const ScriptRun run = dir.Run("shot " + name + "\n");
        EXPECT_EQ(0, run.status) << name << run.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / name)) << name;
        ExpectShotShows(dir.path / name, 2, BLANK_LCD);
    }
}

// What the top line shows, as LcdText8 draws the flight text at x 0 and the Hobbs text at x 59.
PixelSet TopLine(const char* flight, const char* hobbs) {
    LcdClear();
    LcdText8(0, 0, flight, single, normal);
    LcdText8(59, 0, hobbs, single, normal);
    return LitPixelsIn(0, 0, LCD_WIDTH - 1, 7);
}

PixelSet TopLineShown(const std::string& lcd) {
    PixelSet shown;
    for (int y = 0; y <= 7; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x)
            if (lcd[y * (LCD_WIDTH + 1) + x] == '#') shown.insert({x, y});
    return shown;
}

// The clocks keep wall time: the engine runs above the take-off and Hobbs RPM from the first
// second after the splash, and so many minutes of waiting are so many minutes of flight and of
// the Hobbs meter, on the top line and, after the landing, in the flight log.
TEST(ScriptProgram, MinutesOfWaitAreMinutesOfFlightAndHobbsTime) {
    struct Case {
        const char* wait;
        const char* minutes;
        const char* flight;
        const char* hobbs;
    };
    const Case cases[] = {
        {"120s", "2", "00:02", "0000:02"},
        {"12m", "12", "00:12", "0000:12"},
        {"90m", "30", "01:30", "0001:30"},
    };
    for (const auto& c : cases) {
        ScriptDir dir;
        const ScriptRun run = dir.Run(
            std::string("on\nslider 1000\nwait ") + c.wait + "\nexpect FlightMinutes " + c.minutes +
            "\nexpect HobbsMinutes " + c.minutes + "\nlcd\n" +
            "slider 0\nwait 31s\nexpect InFlight 0\nprint FlightLogHours FlightLogMinutes\n");
        ASSERT_EQ(0, run.status) << c.wait << run.err;
        EXPECT_EQ(TopLine(c.flight, c.hobbs), TopLineShown(run.out)) << c.wait;
        const std::string log = run.out.substr(run.out.find("FlightLogHours="));
        const std::string hours(c.flight, 2);
        EXPECT_EQ(0u, log.find("FlightLogHours=" + std::to_string(std::stoi(hours)) + ",255,"))
            << log;
        EXPECT_NE(std::string::npos, log.find("FlightLogMinutes=" + std::string(c.minutes) + ","))
            << log;
    }
}

// An hour above the Hobbs RPM adds an hour in either hour fraction, "0001:00" or "0001.00".
TEST(ScriptProgram, AnHourAboveTheHobbsRpmAddsAnHourInBothFractions) {
    for (const char* decimal : {"0", "1"}) {
        ScriptDir dir;
        const ScriptRun run = dir.Run(std::string("on\nset HourFractionDecimal ") + decimal +
                                      "\nslider 2250\nwait 1h\nexpect HobbsHours 1\n"
                                      "expect HobbsMinutes 0\nlcd\n");
        ASSERT_EQ(0, run.status) << decimal << run.err;
        const bool minutes = decimal[0] == '0';
        EXPECT_EQ(TopLine(minutes ? "01:00" : "01.00", minutes ? "0001:00" : "0001.00"),
                  TopLineShown(run.out))
            << decimal;
    }
}

int LitIn(const std::string& lcd, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) lit += lcd[y * (LCD_WIDTH + 1) + x] == '#';
    return lit;
}

// During an alarm the readout and the bar blink with BlinkPhase; the rest of the picture stays.
TEST(ScriptProgram, AlarmBlanksReadoutAndBarInTheDarkPhase) {
    ScriptDir dir;
    // The splash ends at 2.0 s; the phase toggles at 2.2 s and 3.3 s.
    const ScriptRun dark = dir.Run("on\nslider 2300\nwait 1s\nexpect BlinkPhase 0\nlcd\n");
    const ScriptRun lit = dir.Run("on\nslider 2300\nwait 1300ms\nexpect BlinkPhase 1\nlcd\n");
    ASSERT_EQ(0, dark.status) << dark.err;
    ASSERT_EQ(0, lit.status) << lit.err;
    EXPECT_EQ(0, LitIn(dark.out, 0, 8, 113, 38));  // row 39 holds the peak marker's tip
    EXPECT_LT(0, LitIn(lit.out, 0, 8, 113, 38));
    EXPECT_LT(LitIn(dark.out, 1, 45, 80, 50), LitIn(lit.out, 1, 45, 80, 50));
    EXPECT_EQ(dark.out.substr(0, 8 * (LCD_WIDTH + 1)), lit.out.substr(0, 8 * (LCD_WIDTH + 1)));
}

// The README's worked example, run as shown there.
TEST(ScriptProgram, TheDocumentedExampleRunsAsShown) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({TQ5_SOURCE_DIR "/docs/script-example.tq5"}, "");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("Rpm=45000\nMaxRpm=45000\nCurrentScreen=ScreenMain\nLamp=maroon\n", run.out);
    EXPECT_EQ("", run.err);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "rpm.png"));
}

// The menu tour scenario ends on the main display changed by RPM SETUP: RPM mode, 36000 RPM,
// the scale 27000 with the bar past its end.
TEST(ScriptProgram, TheMenuTourEndsOnTheChangedMainDisplay) {
    ScriptDir dir;
    const ScriptRun run =
        dir.RunProgram({std::string(TQ5_SOURCE_DIR) + "/tests/scripts/menu_tour.tq5"}, "");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_TRUE(MatchesGoldenText("tour_main_after_rpm_setup", run.out));
}

}  // namespace
