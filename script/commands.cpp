// The command table and the commands behind it.
#include "script/commands.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/screen.h"
#include "png/lcdpng.h"
#include "script/fields.h"
#include "script/helptext.h"
#include "script/keynames.h"
#include "script/lcdout.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/suggest.h"
#include "shell/engine/instrument.h"

namespace {

using Words = std::span<const std::string_view>;
using Handler = Outcome (*)(Session&, Words);

constexpr uint64_t MAX_CYCLES = 10'000'000;
constexpr uint64_t DEFAULT_SCALE = 2;
constexpr uint64_t MAX_SCALE = 16;

Outcome BadNumber(Session& s, NumberStatus status, std::string_view what, std::string_view word,
                  uint64_t min, uint64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return s.Fail(EXIT_BAD_INPUT, NumberError(status, what, word, range));
}

// Each command checks all its arguments before it touches the instrument: a bad line changes
// nothing.

Outcome On(Session& s, Words) {
    const bool wasOn = PowerCycleActive();
    s.inSplash = true;
    // When off, the whole power cycle runs inside this call and reads the next commands itself.
    PowerOn();
    if (wasOn) return Outcome::resume;  // a restart: the running loop starts over at power-on
    return s.finished ? Outcome::stop : Outcome::next;
}

Outcome Off(Session&, Words) {
    PowerOff();
    return PowerCycleActive() ? Outcome::resume : Outcome::next;
}

Outcome Key(Session& s, Words args) {
    for (const NamedKey& key : KEY_NAMES) {
        if (key.name != args[0]) continue;
        PressKey(key.code);
        return Outcome::next;
    }
    return s.Fail(EXIT_BAD_INPUT, "unknown key " + Quoted(args[0]) + " (push, cw, ccw, f1, f2)");
}

Outcome Slider(Session& s, Words args) {
    uint64_t position = 0;
    const NumberStatus status = ParseNumber(args[0], 0, SLIDER_MAX, position);
    if (status != NumberStatus::ok)
        return BadNumber(s, status, "slider position", args[0], 0, SLIDER_MAX);
    s.slider = static_cast<uint32_t>(position);
    SliderMoved();  // Label13 names the position in every state, as in the window
    return Outcome::next;
}

Outcome KeyFast(Session& s, Words args) {
    if (args[0] != "on" && args[0] != "off")
        return s.Fail(EXIT_BAD_INPUT, "keyfast takes on or off, not " + Quoted(args[0]));
    s.keyFast = args[0] == "on";
    return Outcome::next;
}

Outcome Cycle(Session& s, Words args) {
    uint64_t cycles = 1;
    if (!args.empty()) {
        const NumberStatus status = ParseNumber(args[0], 0, MAX_CYCLES, cycles);
        if (status != NumberStatus::ok)
            return BadNumber(s, status, "cycle count", args[0], 0, MAX_CYCLES);
    }
    if (!PowerCycleActive()) return s.Fail(EXIT_BAD_INPUT, "cycle while the instrument is off");
    s.cyclesLeft = cycles;
    s.progress.Start("cycle " + std::to_string(cycles), cycles, Progress::Unit::cycle);
    return cycles > 0 ? Outcome::resume : Outcome::next;
}

// While the instrument is on, each step's timers run here or between cycles, and the main loop
// runs the step's cycle; while it is off, only the timers run.
Outcome Wait(Session& s, Words args) {
    const Duration duration = ParseDuration(args[0]);
    if (duration.error)
        return s.Fail(EXIT_BAD_INPUT, "duration " + Quoted(args[0]) + " " + duration.error);
    s.progress.Start("wait " + std::string(args[0]), duration.steps, Progress::Unit::step);
    if (!PowerCycleActive()) {
        for (uint64_t i = 0; i < duration.steps; ++i)
            if (s.Step() == Outcome::stop) return Outcome::stop;
        s.progress.Finish();
        return Outcome::next;
    }
    if (duration.steps == 0) return Outcome::next;
    if (s.Step() == Outcome::stop) return Outcome::stop;
    s.waitStepsLeft = duration.steps - 1;
    return Outcome::resume;
}

Outcome Lcd(Session& s, Words) {
    PrintLcd(s.out, s.shownLcd);
    return s.Written();
}

Outcome Shot(Session& s, Words args) {
    uint64_t scale = DEFAULT_SCALE;
    if (args.size() > 1) {
        const NumberStatus status = ParseNumber(args[1], 1, MAX_SCALE, scale);
        if (status != NumberStatus::ok) return BadNumber(s, status, "scale", args[1], 1, MAX_SCALE);
    }
    const std::string path(args[0]);
    errno = 0;
    if (WriteLcdPng(path.c_str(), static_cast<int>(scale), s.shownLcd, s.shownColours))
        return Outcome::next;
    const int cause = errno != 0 ? errno : EIO;
    return s.Fail(EXIT_OUTPUT_LOST, "cannot write " + Quoted(path) + ": " + std::strerror(cause));
}

Outcome Print(Session& s, Words args) {
    for (std::string_view name : args)
        if (!IsFieldName(name)) return s.Fail(EXIT_BAD_INPUT, UnknownName(name));
    std::string value;
    for (std::string_view name : args) {
        FormatField(name, value);
        std::fprintf(s.out, "%.*s=%s\n", static_cast<int>(name.size()), name.data(), value.c_str());
    }
    return s.Written();
}

Outcome Expect(Session& s, Words args) {
    std::string value;
    if (!FormatField(args[0], value)) return s.Fail(EXIT_BAD_INPUT, UnknownName(args[0]));
    if (value == args[1]) return Outcome::next;
    return s.Fail(EXIT_EXPECT_FAILED,
                  "expected " + std::string(args[0]) + "=" + Printable(args[1]) + ", got " + value);
}

// A testing aid: the value is written into the record as if the instrument had reached it.
Outcome Set(Session& s, Words args) {
    const std::string error = SetField(args[0], args[1]);
    return error.empty() ? Outcome::next : s.Fail(EXIT_BAD_INPUT, error);
}

constexpr std::size_t ANY = SIZE_MAX;

struct Command {
    std::string_view name;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view syntax;
    std::string_view help;
    Handler run;
};

constexpr Command COMMANDS[] = {
    {"on", 0, 0, "on",
     "click \"ON\": power-on and the 80-frame splash, one frame every 25 ms, so 2 s (20 "
     "steps) pass: each step's timers run after its fourth frame's picture, before that "
     "frame's measurement; then up to the main loop's first cycle. While on, a restart",
     On},
    {"off", 0, 0, "off", "click \"OFF\": the instrument is off before any further cycle", Off},
    {"key", 1, 1, "key push|cw|ccw|f1|f2",
     "press the knob, \"Clockwise\", \"AntiClockwise\", F1 or F2 (one-key mailbox: a key "
     "while one waits is dropped). The next cycle handles it and the one after draws its result",
     Key},
    {"slider", 1, 1, "slider N", "move the pulse slider to N (0 ... 20000; 1 at start)", Slider},
    {"keyfast", 1, 1, "keyfast on|off", "check or uncheck \"KeyFast\"", KeyFast},
    {"cycle", 0, 1, "cycle [N]",
     "run N main-loop cycles (default 1, at most 10000000) with no time passing; "
     "only while on. A cycle draws a whole frame, about 1 to 2 microseconds, so the longest "
     "run takes 10 to 20 seconds",
     Cycle},
    {"wait", 1, 1, "wait DURATION",
     "let time pass in 100 ms steps: Timer1, Timer2 every fifth step, then a cycle if on; "
     "DURATION is a whole number with ms, s, m or h, a multiple of 100 ms, at most 1000 h. While "
     "on, every step runs a cycle, so wait 1000h (36000000 cycles) takes about a minute; while "
     "off, under a second",
     Wait},
    {"lcd", 0, 0, "lcd", "print the LCD: 64 lines of 114 characters, '#' lit, '.' unlit", Lcd},
    {"shot", 1, 2, "shot FILE [SCALE]",
     "write the LCD as a PNG at SCALE x (default 2, at most 16), in the colours its contrast and "
     "backlight gave it: at the factory settings lit black, unlit grey",
     Shot},
    {"print", 1, ANY, "print NAME...", "print NAME=VALUE, one line per name", Print},
    {"expect", 2, 2, "expect NAME VALUE",
     "compare NAME's printed value with VALUE; on a difference exit with status 1", Expect},
    {"set", 2, 2, "set NAME VALUE",
     "a testing aid: put VALUE, written as print shows it, into a state field as if the "
     "instrument had reached it, to start from an edge such as HobbsHours 10000 without the "
     "hours of time; no hook runs and nothing else changes, and the next cycle goes on from "
     "there. A value outside the field's range (below) ends the script with status 2",
     Set},
};

const Command* FindCommand(std::string_view name) {
    for (const Command& command : COMMANDS)
        if (command.name == name) return &command;
    return nullptr;
}

std::string UnknownCommand(std::string_view name) {
    std::vector<std::string_view> names;
    for (const Command& command : COMMANDS) names.push_back(command.name);
    return "unknown command " + Quoted(name) + CaseHint(name, names);
}

constexpr std::size_t HELP_INDENT = 25;

}  // namespace

Outcome RunCommand(Session& session, std::span<const std::string_view> words) {
    const Command* command = FindCommand(words[0]);
    if (!command) return session.Fail(EXIT_BAD_INPUT, UnknownCommand(words[0]));
    const Words args = words.subspan(1);
    if (args.size() < command->minArgs)
        return session.Fail(EXIT_BAD_INPUT,
                            "missing argument (" + std::string(command->syntax) + ")");
    if (args.size() > command->maxArgs)
        return session.Fail(EXIT_BAD_INPUT, "extra argument " + Quoted(args[command->maxArgs]));
    return command->run(session, args);
}

void PrintHelp(std::FILE* out) {
    std::fprintf(out, "%s\n", USAGE);
    std::fputs("Runs the TQ-5 headless from SCRIPT (standard input without SCRIPT or with -),\n"
               "on a virtual clock. One command per line; blank lines and everything after #\n"
               "are ignored; words are separated by spaces, and a word in double quotes may\n"
               "hold spaces and # (shot \"my run.png\"). A UTF-8 byte-order mark is ignored.\n\n"
               "Options:\n"
               "  -h, --help             print this help and exit\n"
               "  --version              print the version and exit\n"
               "  --                     what follows is the SCRIPT, even when it starts with -\n\n"
               "Commands:\n",
               out);
    for (const Command& command : COMMANDS) {
        std::fprintf(out, "  %-*.*s", static_cast<int>(HELP_INDENT - 2),
                     static_cast<int>(command.syntax.size()), command.syntax.data());
        PrintWrapped(out, command.help, HELP_INDENT, HELP_INDENT);
    }
    std::fputs("\nNames for print, expect and set, with the values set accepts:\n", out);
    PrintFieldNames(out);
    std::fputs("A setting also holds 0 from program start to the first \"ON\". Cursor goes up to\n"
               "the current screen's last line or digit (on a screen that selects nothing, to\n"
               "the most any screen has): set CurrentScreen first. Screens print their own name\n"
               "or none; arrays print as comma-separated numbers. Lamp (red or maroon), Label13\n"
               "and Power (on or off) are the window's: print and expect only.\n\n"
               "Hook calls counted from program start, for print and expect:\n",
               out);
    PrintHookNames(out);
    std::fputs("\nExit status:\n"
               "  0  the script ran to its end (or the help or version was printed)\n"
               "  1  an expect failed\n"
               "  2  bad input: an unknown option, a script that cannot be read, a bad line or\n"
               "     a value that set refuses\n"
               "  3  output lost: standard output or a shot's file could not be written\n"
               "The reason is one line on standard error, \"line N: what is wrong\" for a line\n"
               "of the script; bytes that do not print are shown escaped, as \\xc2\\xa0.\n\n"
               "On a terminal, a wait or cycle that takes more than about two seconds shows its\n"
               "progress on one line of standard error, erased when it is done.\n",
               out);
}
