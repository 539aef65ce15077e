// tq5-script on bad input: status 2 and "line N: ..." on stderr, never a crash or a runaway.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_script_run.h"

namespace {

struct BadLine {
    // The whole script text; lines are separated by '\n', and a lone entry such as "slider -1" is
    // a one-line script with no trailing newline.
    std::string script;
    // The expected message, which quotes the offending word back as written, whether or not it is
    // a number.
    std::string err;
};

// Each script's last line is bad; the lines before it are good, so the number counts them.
const BadLine BAD_LINES[] = {
    {"foo", "line 1: unknown command 'foo'"},
    {"ON", "line 1: unknown command 'ON' (did you mean on?)"},
    {"Print Rpm", "line 1: unknown command 'Print' (did you mean print?)"},
    {"onn", "line 1: unknown command 'onn'"},
    {"# comment\n\non now", "line 3: frame count 'now' is not a number"},
    {"on 0", "line 1: frame count '0' is out of range (1 to 80)"},
    {"on 81", "line 1: frame count '81' is out of range (1 to 80)"},
    {"on 5 5", "line 1: extra argument '5'"},
    {"frames 3", "line 1: frames while no splash plays"},
    {"on\nframes 3", "line 2: frames while no splash plays"},
    {"on 10\nframes 82", "line 2: frame count '82' is out of range (1 to 81)"},
    {"on 10\ncycle", "line 2: cycle during the splash, which runs none (frames moves it on)"},
    {"frames", "line 1: missing argument (frames N)"},
    {"off 1", "line 1: extra argument '1'"},
    {"key", "line 1: missing argument (key push|cw|ccw|f1|f2)"},
    {"key up", "line 1: unknown key 'up' (push, cw, ccw, f1, f2)"},
    {"key PUSH", "line 1: unknown key 'PUSH' (push, cw, ccw, f1, f2)"},
    {"key push cw", "line 1: extra argument 'cw'"},
    {"slider", "line 1: missing argument (slider N)"},
    // A negative number is a count below the range, not something that is no number.
    {"slider -1", "line 1: slider position '-1' is out of range (0 to 20000)"},
    {"slider -20001", "line 1: slider position '-20001' is out of range (0 to 20000)"},
    {"slider -99999999999999999999999",
     "line 1: slider position '-99999999999999999999999' is out of range (0 to 20000)"},
    {"slider -", "line 1: slider position '-' is not a number"},
    {"slider --1", "line 1: slider position '--1' is not a number"},
    {"slider -1x", "line 1: slider position '-1x' is not a number"},
    {"slider +5", "line 1: slider position '+5' is not a number"},
    {"slider 0x10", "line 1: slider position '0x10' is not a number"},
    {"slider 1e3", "line 1: slider position '1e3' is not a number"},
    {"slider 20001", "line 1: slider position '20001' is out of range (0 to 20000)"},
    {"slider 18446744073709551616",
     "line 1: slider position '18446744073709551616' is out of range (0 to 20000)"},
    {"keyfast", "line 1: missing argument (keyfast on|off)"},
    {"keyfast yes", "line 1: keyfast takes on or off, not 'yes'"},
    {"cycle", "line 1: cycle while the instrument is off"},
    {"cycle 5", "line 1: cycle while the instrument is off"},
    {"on\noff\ncycle", "line 3: cycle while the instrument is off"},
    {"on\ncycle abc", "line 2: cycle count 'abc' is not a number"},
    {"on\ncycle -1", "line 2: cycle count '-1' is out of range (0 to 10000000)"},
    {"on\ncycle 10000001", "line 2: cycle count '10000001' is out of range (0 to 10000000)"},
    {"on\ncycle 1 2", "line 2: extra argument '2'"},
    {"wait", "line 1: missing argument (wait DURATION)"},
    {"wait 5", "line 1: duration '5' is not a duration (a number and ms, s, m or h)"},
    {"wait s", "line 1: duration 's' is not a duration (a number and ms, s, m or h)"},
    {"wait 1.55s", "line 1: duration '1.55s' is not a multiple of 100 ms"},
    {"wait 1.s", "line 1: duration '1.s' is not a duration (a number and ms, s, m or h)"},
    {"wait .5s", "line 1: duration '.5s' is not a duration (a number and ms, s, m or h)"},
    {"wait 1.2.3s", "line 1: duration '1.2.3s' is not a duration (a number and ms, s, m or h)"},
    {"wait 0.0001h", "line 1: duration '0.0001h' is not a duration (a number and ms, s, m or h)"},
    {"wait 9.9999h", "line 1: duration '9.9999h' is not a duration (a number and ms, s, m or h)"},
    {"wait 1000.1h", "line 1: duration '1000.1h' is longer than 1000 h"},
    {"wait -1s", "line 1: duration '-1s' is out of range (0 to 1000 h)"},
    {"wait -100ms", "line 1: duration '-100ms' is out of range (0 to 1000 h)"},
    {"wait --1s", "line 1: duration '--1s' is not a duration (a number and ms, s, m or h)"},
    {"wait -s", "line 1: duration '-s' is not a duration (a number and ms, s, m or h)"},
    {"wait 2d", "line 1: duration '2d' is not a duration (a number and ms, s, m or h)"},
    {"wait 2S", "line 1: duration '2S' is not a duration (a number and ms, s, m or h)"},
    {"wait RUN", "line 1: duration 'RUN' is not a duration (a number and ms, s, m or h)"},
    {"play", "line 1: missing argument (play FILE [FROM])"},
    {"play a.csv b.csv", "line 1: duration 'b.csv' is not a duration (a number and ms, s, m or h)"},
    {"play a.csv 1s 2s", "line 1: extra argument '2s'"},
    {"pause now", "line 1: extra argument 'now'"},
    {"on\nplay no-such-run.csv", "line 2: no-such-run.csv: cannot be opened: No such file or "
                                  "directory"},
    {"play .", "line 1: .: a directory, not a run file"},
    {"stop now", "line 1: extra argument 'now'"},
    {"wait 1 s", "line 1: extra argument 's'"},
    {"wait 150ms", "line 1: duration '150ms' is not a multiple of 100 ms"},
    {"on\nwait 50ms", "line 2: duration '50ms' is not a multiple of 100 ms"},
    {"wait 1001h", "line 1: duration '1001h' is longer than 1000 h"},
    {"wait 60001m", "line 1: duration '60001m' is longer than 1000 h"},
    {"wait 3600000100ms", "line 1: duration '3600000100ms' is longer than 1000 h"},
    {"wait 99999999999999999999999h",
     "line 1: duration '99999999999999999999999h' is longer than 1000 h"},
    {"lcd now", "line 1: extra argument 'now'"},
    {"shot", "line 1: missing argument (shot FILE [SCALE])"},
    {"shot a.png 0", "line 1: scale '0' is out of range (1 to 16)"},
    {"shot a.png 17", "line 1: scale '17' is out of range (1 to 16)"},
    {"shot a.png x", "line 1: scale 'x' is not a number"},
    {"shot a.png -2", "line 1: scale '-2' is out of range (1 to 16)"},
    {"shot a.png 2 3", "line 1: extra argument '3'"},
    {"print", "line 1: missing argument (print NAME...)"},
    // A name in the wrong case suggests the right one: state fields, window values and hooks.
    {"print rpm", "line 1: unknown name 'rpm' (did you mean Rpm?)"},
    {"print Rpm LAMP", "line 1: unknown name 'LAMP' (did you mean Lamp?)"},
    {"print storesettings", "line 1: unknown name 'storesettings' (did you mean StoreSettings?)"},
    {"expect maxrpm 0", "line 1: unknown name 'maxrpm' (did you mean MaxRpm?)"},
    {"print Rpms", "line 1: unknown name 'Rpms'"},
    {"print Rpm FlightLog", "line 1: unknown name 'FlightLog'"},
    {"expect", "line 1: missing argument (expect NAME VALUE)"},
    {"expect Rpm", "line 1: missing argument (expect NAME VALUE)"},
    {"expect Rpm 0 0", "line 1: extra argument '0'"},
    {"expect Nope 0", "line 1: unknown name 'Nope'"},
    {"on\x01", "line 1: control character 0x01 in the line"},
    {std::string("print Rpm\0 x", 12), "line 1: control character 0x00 in the line"},
    {"print\x1bRpm", "line 1: control character 0x1B in the line"},
    {"on\nprint Power\x7f", "line 2: control character 0x7F in the line"},
    {"\n" + std::string(4097, 'a'), "line 2: line longer than 4096 characters"},
};

// Every table entry must end with status 2, the status for malformed input, as opposed to status 1
// for an expect that fails, tested further down.
TEST(ScriptBadInput, EveryBadLineEndsTheScriptWithStatus2) {
    // One test walks the whole table, so each failure must be read against the script that
    // ExpectScriptEndsWith received.
    for (const BadLine& bad : BAD_LINES) ExpectScriptEndsWith(bad.script, 2, bad.err);
}

// Checks the other side of each bound in the table: the 4096-character line, slider 0 and 20000
// (also with leading zeros), wait 1000h and 0ms, cycle 0, and scale 1 and 16.
TEST(ScriptBadInput, TheLongestGoodLineAndTheBoundsThemselvesAreAccepted) {
    // One '#' plus 4095 'x' is exactly 4096 characters, the longest line allowed; the table's
    // 4097-character line is one past it.
    const std::string longComment = "#" + std::string(4095, 'x');
    // Fractions pass when they land on 100 ms: 0.001h is 3600 ms and 12.30s is 12300 ms, while the
    // table turns away 0.0001h and 9.9999h, so four fraction digits are refused where three pass.
    const std::string cases[] = {
        longComment,
        "slider 0\nslider 20000\nslider 00020000",
        "wait 1000h\nwait 0ms\nwait 1.5s\nwait 0.1s\nwait 12.30s\nwait 0.001h",
        "on\ncycle 0\ncycle 1\nshot a.png 1\nshot b.png 16",
    };
    // Each case runs in its own ScriptDir, built and torn down per loop pass, which also holds the
    // pictures that the last case shoots.
    for (const std::string& script : cases) {
        ScriptDir dir;
        // The leading '\n' ends the case's last line, which has no newline of its own, and the
        // added print shows that the run got past every bound line to the end of the script.
        const ScriptRun run = dir.Run(script + "\nprint Power\n");
        // Streaming the script into the check names the case that failed, since all cases share
        // this one test.
        EXPECT_EQ(0, run.status) << script;
        // An accepted bound must not write anything to stderr, not even a warning.
        EXPECT_EQ("", run.err) << script;
        // Only 'Power=' is searched for because the value differs between cases: the last case
        // switches the instrument on, the others leave it off.
        EXPECT_NE(std::string::npos, run.out.find("Power=")) << script;
    }
}

TEST(ScriptBadInput, AFailedExpectEndsTheScriptWithStatus1) {
    ExpectScriptEndsWith("expect Power off\nexpect Lamp red", 1,
                         "line 2: expected Lamp=red, got maroon");
}

// 7919 mod 256 is 239, an odd step, so any 256 consecutive values of i give every byte once; the
// 20000 bytes therefore hold NUL, '\n', other control bytes and invalid UTF-8.
TEST(ScriptBadInput, AScriptThatIsNotTextEndsWithStatus2) {
    std::string noise;
    for (int i = 0; i < 20000; ++i) noise += static_cast<char>((i * 7919) % 256);
    ScriptDir dir;
    const ScriptRun run = dir.Run(noise);
    EXPECT_EQ(2, run.status);
    // rfind with position 0 finds "line " only at the start, so this checks that stderr begins
    // with a line-numbered message; which line fails first is left open.
    EXPECT_EQ(0u, run.err.rfind("line ", 0)) << run.err;
}

}  // namespace
