// The real program on an X server, driven by xdotool as a user would, across program starts:
// - the memory: kept by a click on its check box, then settings changed, the Hobbs time set and a
//   circuit flown; the program ended and started again, the memory file holds every value, the
//   next program holds them field by field, and its LCD shows them as tq5-script does with the
//   same memory;
// - the session: more than thirty events (ON, the menus, a value edited, the slider dragged, the
//   wheel, KeyFast, a run played at x10 and paused, OFF and ON again) saved with Ctrl+S through
//   the save dialog; tq5-script plays the script to the window's last frame, pixel for pixel,
//   and the script's own expect and match lines pass; with any key moved a step earlier or later
//   it fails through them, or ends with every field and the LCD as they were.
// Usage: xvfb_memory_session PATH/TO/tq5 PATH/TO/tq5-script; exit code 77 (skipped) without Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/fields.h"
#include "engine/instrument.h"
#include "engine/memory.h"
#include "engine/readout.h"
#include "tests/support/movedkey.h"
#include "tests/xvfb_window.h"
#include "tests/support/readfile.h"

namespace {

namespace fs = std::filesystem;

std::string scriptPath;

constexpr QPoint F1_AT{90, 259};
constexpr QPoint ANTICLOCKWISE_AT{273, 297};
constexpr QPoint KEYFAST_AT{351, 56};
constexpr QPoint MEMORY_AT{337, 308};
constexpr QPoint SLIDER_HANDLE{424, 24};  // at its start position, 1
constexpr QPoint RUNS_AT{67, 399};
constexpr QPoint PLAY_AT{224, 399};

struct ScriptRun {
    int status;
    std::string output;
};

// tq5-script on `text` in `folder`, with `options` before the script's name.
ScriptRun RunScript(const fs::path& folder, const std::string& text,
                    const std::string& options = "") {
    std::ofstream(folder / "run.tq5") << text;
    const std::string command =
        "cd '" + folder.string() + "' && '" + scriptPath + "' " + options + " run.tq5 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[512];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The `lcd` a script printed, counted from the end: 0 the last; each is 64 lines of 114.
std::string PrintedLcd(const std::string& output, int fromEnd = 0) {
    constexpr std::size_t BYTES = 64 * (LCD_WIDTH + 1);
    const std::size_t end = output.size() - BYTES * static_cast<std::size_t>(fromEnd);
    return output.size() < BYTES * static_cast<std::size_t>(fromEnd + 1)
               ? std::string()
               : output.substr(end - BYTES, BYTES);
}

// Every field of a memory file as the instrument would hold it once loaded, one NAME=VALUE a line.
std::string MemoryFields(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    MemoryImage image;
    const MemoryFault fault =
        DecodeMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image);
    if (fault.kind != MemoryFaultKind::none) return "damaged";
    ResetProgram();
    std::string text;
    for (const MemorySection section : {MemorySection::settings, MemorySection::hobbs,
                                        MemorySection::flightLog, MemorySection::peak})
        text += std::string(MemorySectionName(section)) +
                (LoadSection(image, section) ? " stored\n" : " never stored\n");
    char value[READOUT_TEXT_MAX];
    for (const char* name :
         {"Contrast", "AlarmRpm", "PulsesPerRev100", "HobbsHours", "HobbsMinutes", "HobbsSeconds",
          "MaintHours", "MaintMinutes", "HobbsCode", "FlightLogHours", "FlightLogMinutes"}) {
        ReadoutText(name, value);
        text += std::string(name) + "=" + value + "\n";
    }
    return text;
}

// Every field and the LCD as the script leaves them, its own checks taken out.
std::string Everything(const fs::path& folder, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (line.rfind("expect ", 0) != 0 && line.rfind("match ", 0) != 0) text += line + "\n";
    text += "print";
    for (const StateField& field : StateFields()) text += " " + std::string(field.name);
    for (std::string_view name : FRONT_END_NAMES) text += " " + std::string(name);
    return RunScript(folder, text + "\nlcd\n").output;
}

// The program with the user's folders of its own: its settings and memory, where the save dialog
// opens.
class WindowAcrossStarts : public WindowOnXvfb {
protected:
    void SetUp() override {
        char folder[] = "/tmp/tq5-xvfb-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        home = folder;
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    }
    void TearDown() override {
        WindowOnXvfb::TearDown();
        program.reset();
        if (!HasFailure()) fs::remove_all(home);
    }

    // The program started, and found on the screen.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(Start());
        const std::optional<QPoint> found = FindWindow();
        ASSERT_TRUE(found) << "no window appeared; see " << testName << ".tq5.log";
        window = *found;
        image1 = window + IMAGE1_AT;
        ChildProcess::Sleep(300);
    }
    // The program ended, as the system ends it: whatever it keeps must be written by then.
    void End() {
        program->Stop();
        program.reset();
    }

    // Each a click, and a moment for the window to take it.
    void Click(std::initializer_list<QPoint> places) {
        for (const QPoint at : places) {
            ASSERT_TRUE(ClickAt(at));
            ChildProcess::Sleep(120);
        }
    }
    // An entry of a drop-down list: opened with a click, chosen with keys.
    void Choose(QPoint list, const std::string& keys) {
        ASSERT_TRUE(ClickAt(list));
        ChildProcess::Sleep(300);
        ASSERT_TRUE(Command("xdotool key --delay 120 " + keys + " Return"));
        ChildProcess::Sleep(300);
    }
    void PowerOn() {
        Click({ON_AT});
        ChildProcess::Sleep(2600);  // the splash at x1
    }
    void ExpectLcd(const std::string& expected, LcdColours colours, const std::string& what) {
        std::string why;
        const std::optional<ScreenFrame> shown =
            WaitForLcd([&](const ScreenFrame& frame) { return AsText(frame) == expected; }, colours,
                       10000, why);
        ASSERT_TRUE(shown) << what << ": " << why;
        EXPECT_EQ(expected, AsText(*shown)) << what;
    }

    fs::path home;
};

TEST_F(WindowAcrossStarts, TheMemoryKeepsWhatWasStoredFromOneProgramToTheNext) {
    const fs::path memory = home / "data/tq5/memory";
    ASSERT_NO_FATAL_FAILURE(Open());
    Click({MEMORY_AT});
    ChildProcess::Sleep(300);
    End();
    EXPECT_NE(std::string::npos, ReadFile(home / "config/tq5/window.ini").find("keep=true"));
    EXPECT_FALSE(fs::exists(memory));  // from the next start

    // The first day: the Hobbs time set to 1000 hours, the contrast two steps up, a circuit flown.
    ASSERT_NO_FATAL_FAILURE(Open());
    PowerOn();
    Click({KNOB_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, KNOB_AT, CLOCKWISE_AT, CLOCKWISE_AT,
           KNOB_AT, F1_AT, KNOB_AT, KNOB_AT, KNOB_AT, KNOB_AT, KNOB_AT, KNOB_AT});
    Choose(SPEED_AT, "End");    // x60
    ChildProcess::Sleep(1500);  // the idle return to the main display
    Click({F2_AT, F1_AT, F1_AT, KNOB_AT});
    Choose(RUNS_AT, "Down Down");  // the circuit, 13 minutes
    ChildProcess::Sleep(17000);
    End();
    const std::string stored = MemoryFields(memory);
    EXPECT_NE(std::string::npos, stored.find("Contrast=39\n")) << stored;
    EXPECT_NE(std::string::npos, stored.find("HobbsHours=1000\n")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("HobbsMinutes=0\n")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("FlightLogMinutes=0,")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("never stored")) << stored;

    // The next day: the main display and the flight log as tq5-script shows them with this memory.
    fs::copy_file(memory, home / "reference.mem");
    const ScriptRun reference =
        RunScript(home,
                  "on\nwait 3s\nlcd\nkey push\ncycle\nkey cw\ncycle\nkey push\ncycle\nkey cw\n"
                  "cycle\nkey push\ncycle\ncycle 2\nlcd\n",
                  "--memory reference.mem");
    ASSERT_EQ(0, reference.status) << reference.output;
    ASSERT_NO_FATAL_FAILURE(Open());
    PowerOn();
    ASSERT_NO_FATAL_FAILURE(ExpectLcd(PrintedLcd(reference.output, 1), LcdColoursFor(39, true),
                                      "the main display the next day"));
    Click({KNOB_AT, CLOCKWISE_AT, KNOB_AT, CLOCKWISE_AT, KNOB_AT});
    ASSERT_NO_FATAL_FAILURE(ExpectLcd(PrintedLcd(reference.output), LcdColoursFor(39, true),
                                      "the flight log the next day"));
    End();
    // Nothing lost by the second program: every field as the first left it.
    EXPECT_EQ(stored, MemoryFields(memory));
}

TEST_F(WindowAcrossStarts, ASessionSavedWithCtrlSPlaysBackToTheWindowsLastFrame) {
    ASSERT_NO_FATAL_FAILURE(Open());
    PowerOn();
    // MAIN MENU, RPM SETUP, KeyFast, down to PUL/REV, edited and kept.
    Click({KNOB_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, KNOB_AT, KEYFAST_AT,
           CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT, CLOCKWISE_AT,
           KNOB_AT, F1_AT, F1_AT, F2_AT, KNOB_AT});
    // The slider dragged, the wheel two notches away and one back, KeyFast off.
    const QPoint handle = window + SLIDER_HANDLE;
    ASSERT_TRUE(Command("xdotool mousemove " + std::to_string(handle.x()) + " " +
                        std::to_string(handle.y()) +
                        " mousedown 1 mousemove_relative 40 0 sleep "
                        "0.2 mousemove_relative 60 0 sleep 0.2 mouseup 1"));
    const QPoint knob = window + KNOB_AT;
    ASSERT_TRUE(Command("xdotool mousemove " + std::to_string(knob.x()) + " " +
                        std::to_string(knob.y()) + " click --delay 200 4 click 4 click 5"));
    Click({KEYFAST_AT});
    // The ground run played at x10, paused and played on.
    Choose(SPEED_AT, "Down Down");
    Choose(RUNS_AT, "Down Down Down");
    ChildProcess::Sleep(2000);
    Click({PLAY_AT});
    ChildProcess::Sleep(500);
    Click({PLAY_AT});
    ChildProcess::Sleep(1000);
    // OFF and ON again, a key; the time paused so the frame stands still.
    Click({OFF_AT});
    ChildProcess::Sleep(500);
    Click({ON_AT});
    ChildProcess::Sleep(800);
    Click({KNOB_AT, CLOCKWISE_AT, ANTICLOCKWISE_AT, CLOCKWISE_AT});
    Choose(SPEED_AT, "Home");
    ChildProcess::Sleep(300);

    // Ctrl+S, and the save dialog answered with the script's path.
    const fs::path script = home / "flight.tq5";
    ASSERT_TRUE(Command("xdotool key ctrl+s"));
    std::string dialog;
    ASSERT_TRUE(PollFor(
        [&] { return Command("xdotool search --name '^Save session as script$'", &dialog); },
        10000));
    ChildProcess::Sleep(500);
    ASSERT_TRUE(Command("xdotool key ctrl+a type --delay 20 '" + script.string() + "'"));
    ASSERT_TRUE(Command("xdotool key Return"));
    ASSERT_TRUE(
        PollFor([&] { return fs::exists(script) && fs::exists(home / "flight.png"); }, 10000));
    ChildProcess::Sleep(300);
    ASSERT_TRUE(TakeShot());
    std::string why;
    const std::optional<ScreenFrame> shown = ReadLcd(shot, image1, scale, {}, why);
    ASSERT_TRUE(shown) << why;
    End();

    const std::string text = ReadFile(script);
    int events = 0;
    for (const char* word : {"\non", "\noff\n", "\nkey ", "\nslider ", "\nkeyfast ", "\nplay ",
                             "\npause\n", "\nresume\n"})
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
            ++events;
    EXPECT_GE(events, 30) << text;
    EXPECT_NE(std::string::npos, text.find(" speed x10\n")) << text;
    EXPECT_NE(std::string::npos, text.find(" speed paused\n")) << text;
    // The script's own expect and match lines pass, in its folder.
    const ScriptRun played = RunScript(home, text);
    EXPECT_EQ(0, played.status) << played.output << text;
    // And its last frame is the window's, pixel for pixel.
    const ScriptRun last = RunScript(home, text + "lcd\n");
    EXPECT_EQ(AsText(*shown), PrintedLcd(last.output)) << text;

    // The hidden-fault check: each key moved a step earlier and later either fails through the
    // script's expect or match lines, or leaves every field and the LCD at the end as they were,
    // so that nothing at the end could tell the two apart.
    const std::vector<std::string> lines = ScriptLines(text);
    const std::string original = Everything(home, lines);
    ASSERT_NE(std::string::npos, original.find("\nIdleSeconds=")) << original;
    int caught = 0, same = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].rfind("key ", 0) != 0) continue;
        for (const int steps : {-1, 1}) {
            const auto moved = MovedKey(lines, index, steps);
            if (!moved) continue;
            const ScriptRun run = RunScript(home, ScriptText(*moved));
            if (run.status != 0) {
                EXPECT_TRUE(run.output.find("expect") != std::string::npos ||
                            run.output.find("match") != std::string::npos)
                    << run.output;
                ++caught;
                continue;
            }
            EXPECT_EQ(original, Everything(home, *moved))
                << "line " << index + 1 << " moved " << steps << " step passed but ends otherwise";
            ++same;
        }
    }
    std::printf("keys moved a step: %d caught by expect or match, %d ending in the same state\n",
                caught, same);
    EXPECT_GT(caught + same, 0);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: xvfb_memory_session PATH/TO/tq5 PATH/TO/tq5-script\n");
        return 2;
    }
    testName = "xvfb_memory_session";
    programPath = argv[1];
    scriptPath = fs::absolute(argv[2]).string();
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (!HaveProgram(tool)) {
            std::printf("xvfb_memory_session: SKIPPED: %s is not installed (tools/deps.sh "
                        "installs Xvfb, xdotool and ImageMagick)\n",
                        tool);
            return 77;
        }
    }
    return RUN_ALL_TESTS();
}
