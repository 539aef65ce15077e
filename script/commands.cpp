// The command table and the commands behind it.
#include "script/commands.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/lcdcompare.h"
#include "png/lcdmatch.h"
#include "png/lcdpng.h"
#include "script/fields.h"
#include "script/helptext.h"
#include "script/keynames.h"
#include "script/lcdout.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/suggest.h"
#include "engine/controlevent.h"
#include "engine/runfile.h"
#include "engine/instrument.h"
#include "engine/readout.h"

namespace {

using Words = std::span<const std::string_view>;
using Handler = Outcome (*)(Session&, Words);
// The reason the arguments are refused, or an empty text.
using Check = std::string (*)(Words);

// MAX_CYCLES bounds `cycle N`. DEFAULT_SCALE and MAX_SCALE are the picture scale `shot` uses
// without and at most with its SCALE argument.
constexpr uint64_t MAX_CYCLES = 10'000'000;
constexpr uint64_t DEFAULT_SCALE = 2;
constexpr uint64_t MAX_SCALE = 16;

// The number in WORD, refused as NumberError says when it is not one of min ... max.
std::string CheckNumber(std::string_view what, std::string_view word, uint64_t min, uint64_t max) {
    // An empty result means the word was accepted. Otherwise the text is NumberError's, with the
    // range written as "min to max". For `shot f.png 17`, that is "1 to 16".
    uint64_t value = 0;
    const NumberStatus status = ParseNumber(word, min, max, value);
    if (status == NumberStatus::ok) return {};
    return NumberError(status, what, word, std::to_string(min) + " to " + std::to_string(max));
}

// The value of a number its check has let through.
uint64_t Number(std::string_view word, uint64_t min, uint64_t max) {
    // The status is ignored here. Each command calls this only after its check accepted the same
    // word with the same bounds: On and CheckOn use 1 to 80, Frames and CheckFrames 1 to 81, Cycle
    // and CheckCycle 0 to 10000000.
    uint64_t value = 0;
    ParseNumber(word, min, max, value);
    return value;
}

// Each command's arguments are checked before it runs (CommandRefusal), so a bad line changes
// nothing; what the check cannot know, the instrument's state, the command checks itself.

// The controls are events of the one stream every driver reads (engine/controlevent.h); a
// failed check of the rules during their steps and cycles has reported itself already.
Outcome Control(Session& s, ControlEvent event) {
    // Apply runs the event on the session's runner. "stopped" ends the script, and each refusal
    // ends it with status 2 and its fixed message.
    switch (Apply(s.runner, event)) {
    case Applied::done:
        break;
    case Applied::stopped:
        return Outcome::stop;
    case Applied::cycleWhileOff:
        return s.Fail(EXIT_BAD_INPUT, CYCLE_WHILE_OFF);
    case Applied::cycleInSplash:
        return s.Fail(EXIT_BAD_INPUT, CYCLE_IN_SPLASH);
    case Applied::noSplash:
        return s.Fail(EXIT_BAD_INPUT, FRAMES_WITHOUT_SPLASH);
    }
    // Only a completed event reaches this line, which finishes the progress line that Cycle, Wait
    // or Play may have started.
    s.progress.Finish();
    return Outcome::next;
}

// The splash lasts 80 frames. `frames` allows one more unit, because per the help the 81st unit is
// the splash's end.
constexpr uint64_t SPLASH_FRAMES = 80;

std::string CheckOn(Words args) {
    return args.empty() ? std::string() : CheckNumber("frame count", args[0], 1, SPLASH_FRAMES);
}

Outcome On(Session& s, Words args) {
    // Without FRAMES, the event carries 0. Given FRAMES is never below 1, so 0 is distinct from
    // any count the user can write.
    return Control(s, {ControlEvent::Kind::on,
                       args.empty() ? 0 : Number(args[0], 1, SPLASH_FRAMES)});
}

std::string CheckFrames(Words args) {
    return CheckNumber("frame count", args[0], 1, SPLASH_FRAMES + 1);
}

Outcome Frames(Session& s, Words args) {
    return Control(s, {ControlEvent::Kind::frames, Number(args[0], 1, SPLASH_FRAMES + 1)});
}

Outcome Off(Session& s, Words) {
    return Control(s, {ControlEvent::Kind::off});
}

std::string CheckKey(Words args) {
    // Key dereferences KeyNamed's result without testing it; this check is what makes that valid.
    if (KeyNamed(args[0])) return {};
    return "unknown key " + Quoted(args[0]) + " (push, cw, ccw, f1, f2)";
}

Outcome Key(Session& s, Words args) {
    return Control(s, {ControlEvent::Kind::key, KeyNamed(args[0])->code});  // the check found it
}

std::string CheckSlider(Words args) {
    return CheckNumber("slider position", args[0], 0, SLIDER_MAX);
}

// The slider's caption names the position in every state, as in the window.
Outcome Slider(Session& s, Words args) {
    return Control(s, {ControlEvent::Kind::slider, Number(args[0], 0, SLIDER_MAX)});
}

std::string CheckKeyFast(Words args) {
    if (args[0] == "on" || args[0] == "off") return {};
    return "keyfast takes on or off, not " + Quoted(args[0]);
}

Outcome KeyFast(Session& s, Words args) {
    // The event's value is 1 for on and 0 for off.
    return Control(s, {ControlEvent::Kind::keyFast, args[0] == "on" ? 1u : 0u});
}

std::string CheckCycle(Words args) {
    return args.empty() ? std::string() : CheckNumber("cycle count", args[0], 0, MAX_CYCLES);
}

Outcome Cycle(Session& s, Words args) {
    // Without an argument, one cycle runs. A count of 0 passes the check and starts a progress
    // line of zero cycles.
    const uint64_t cycles = args.empty() ? 1 : Number(args[0], 0, MAX_CYCLES);
    // The progress starts before Control runs the cycles, so a long run can show its progress
    // while it works.
    s.progress.Start("cycle " + std::to_string(cycles), cycles, Progress::Unit::cycle);
    return Control(s, {ControlEvent::Kind::cycle, cycles});
}

std::string CheckWait(Words args) {
    // The UNTIL_RUN_ENDS word takes no duration. Any other word must parse, and the parser's error
    // text follows the quoted word.
    if (args[0] == UNTIL_RUN_ENDS) return {};
    const Duration duration = ParseDuration(args[0]);
    if (!duration.error) return {};
    return "duration " + Quoted(args[0]) + " " + duration.error;
}

// Each step's timers, then the step's cycle while the instrument is on.
Outcome Wait(Session& s, Words args) {
    if (args[0] == UNTIL_RUN_ENDS) return Control(s, {ControlEvent::Kind::waitRun});
    const Duration duration = ParseDuration(args[0]);
    // Durations count in 100 ms steps, so "wait 12.3s" starts a progress line of 123 steps.
    s.progress.Start("wait " + std::string(args[0]), duration.steps, Progress::Unit::step);
    return Control(s, {ControlEvent::Kind::wait, duration.steps});
}

// The run is read whole before it plays: a file that cannot be played changes nothing. Values it
// had to clamp are said once on standard error, and the run plays.
std::string CheckPlay(Words args) {
    // Only FROM is checked before the command runs. The file itself can be refused only by reading
    // it, which Play does before anything changes.
    if (args.size() < 2) return {};
    const Duration from = ParseDuration(args[1]);
    if (!from.error) return {};
    return "duration " + Quoted(args[1]) + " " + from.error;
}

Outcome Play(Session& s, Words args) {
    RunFile run = ReadPlayFile(args[0]);
    // A refused file ends the script with status 2 before the session's run, reader or slider is
    // touched.
    if (run.Refused()) return s.Fail(EXIT_BAD_INPUT, run.error);
    if (!run.warning.empty()) {
        // The progress line is finished first, so the clamping warning does not land on a progress
        // line.
        s.progress.Finish();
        std::fprintf(s.err, "%s\n", run.warning.c_str());
    }
    // The samples, the reader over them and the name are stored in the session. The event's `run`
    // and `name` then refer to data that outlives this call. `s.run` must be assigned before the
    // reader is built over it.
    s.run = std::move(run.samples);
    s.runReader = RunSamplesReader{s.run};
    s.runName = std::string(args[0]);
    ControlEvent play{ControlEvent::Kind::play};
    // FROM is converted from 100 ms steps to a count in Runner::STEP's unit. Without FROM, the
    // value keeps its default.
    if (args.size() > 1) play.value = ParseDuration(args[1]).steps * Runner::STEP.count();
    play.run = SourceOf(s.runReader);
    play.name = s.runName.c_str();
    return Control(s, play);
}

Outcome Stop(Session& s, Words) {
    return Control(s, {ControlEvent::Kind::stopRun});
}

Outcome Pause(Session& s, Words) {
    return Control(s, {ControlEvent::Kind::pauseRun});
}

Outcome Resume(Session& s, Words) {
    return Control(s, {ControlEvent::Kind::resumeRun});
}

Outcome Lcd(Session& s, Words) {
    // Prints the frame ShownFrame gives as text, and takes the command's outcome from s.Written().
    PrintLcd(s.out, ShownFrame().lcd);
    return s.Written();
}

std::string CheckShot(Words args) {
    return args.size() > 1 ? CheckNumber("scale", args[1], 1, MAX_SCALE) : std::string();
}

Outcome Shot(Session& s, Words args) {
    const uint64_t scale = args.size() > 1 ? Number(args[1], 1, MAX_SCALE) : DEFAULT_SCALE;
    const std::string path(args[0]);
    // errno is cleared first, so a failed write that set no errno is reported as EIO instead of an
    // older cause.
    errno = 0;
    const Frame shown = ShownFrame();
    if (WriteLcdPng(path.c_str(), static_cast<int>(scale), shown.lcd, shown.colours))
        return Outcome::next;
    const int cause = errno != 0 ? errno : EIO;
    return s.Fail(EXIT_OUTPUT_LOST, "cannot write " + Quoted(path) + ": " + std::strerror(cause));
}

// The LCD against a picture `shot` wrote: equal, or status 1 with the difference named and shown
// in a picture beside it. A picture that cannot be read is never written in its place.
Outcome Match(Session& s, Words args) {
    const std::string path(args[0]);
    const std::string name = MatchName(path);
    LcdReference reference;
    std::string refusal;
    // A missing file or one that is not an LCD picture ends the script with status 2, and no
    // difference picture is written.
    if (!ReadMatchPicture(path, reference, refusal)) return s.Fail(EXIT_BAD_INPUT, refusal);
    const Frame shown = ShownFrame();
    const LcdDifference difference = CompareLcd(shown.lcd, reference.frame);
    // Any differing pixel fails the command with status 1, even when the difference picture is
    // written.
    if (difference.pixels == 0) return Outcome::next;
    // The buffer leaves room for the name, which LcdDifferenceText puts into its text.
    std::vector<char> text(LCD_DIFFERENCE_TEXT_ROOM + name.size());
    LcdDifferenceText(difference, name.c_str(), text.data(), text.size());
    std::string message = text.data();
    const std::string diffPath = LcdDiffPath(path);
    errno = 0;
    // The line is the board's too; where the difference picture goes, the help says.
    if (!WriteLcdDiffPng(diffPath.c_str(), reference.scale, shown.lcd, reference.frame)) {
        const int cause = errno != 0 ? errno : EIO;
        message += "; the difference picture " + Quoted(diffPath) +
                   " cannot be written: " + std::strerror(cause);
    }
    return s.Fail(EXIT_EXPECT_FAILED, message);
}

std::string CheckPrint(Words args) {
    // Every name is checked before any is printed, so one unknown name prints nothing.
    for (std::string_view name : args)
        if (!IsReadoutName(name)) return UnknownName(name);
    return {};
}

Outcome Print(Session& s, Words args) {
    std::string value;
    for (std::string_view name : args) {
        FormatField(name, value);
        // One NAME=VALUE line per name, in the order given. A name may repeat.
        std::fprintf(s.out, "%.*s=%s\n", static_cast<int>(name.size()), name.data(), value.c_str());
    }
    return s.Written();
}

std::string CheckExpect(Words args) {
    return IsReadoutName(args[0]) ? std::string() : UnknownName(args[0]);
}

Outcome Expect(Session& s, Words args) {
    std::string value;
    FormatField(args[0], value);
    // The comparison is of text as print shows it. The failure message ends with "got " and then
    // the actual value.
    if (value == args[1]) return Outcome::next;
    return s.Fail(EXIT_EXPECT_FAILED, ExpectFailure(args[0], args[1]) + value);
}

// A testing aid: the value is written into the record as if the instrument had reached it.
Outcome Set(Session& s, Words args) {
    // Set has no separate check: SetField both refuses and writes. A refusal, such as a value
    // outside the field's range, ends the script with status 2.
    const std::string error = SetField(args[0], args[1]);
    return error.empty() ? Outcome::next : s.Fail(EXIT_BAD_INPUT, error);
}

// An upper argument count that no line reaches, used by print.
constexpr std::size_t ANY = SIZE_MAX;

// minArgs and maxArgs count the words after the command's name. `syntax` is shown both in the help
// and in a "missing argument" refusal.
struct Command {
    std::string_view name;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view syntax;
    std::string_view help;
    Handler run;
    Check check = nullptr;  // none: any arguments of the right number
};

// FindCommand searches this table from the top, and the help lists the commands in this order.
constexpr Command COMMANDS[] = {
    {"on", 0, 1, "on [FRAMES]",
     "click \"ON\": power-on and the 80-frame splash, one frame every 25 ms, so 2 s (20 "
     "steps) pass: each step's timers run after its fourth frame's picture, before that "
     "frame's measurement; then up to the main loop's first cycle. While on, a restart. With "
     "FRAMES (1 ... 80), only that many frames are shown before the next line: what comes "
     "during the splash (a recorded session's clicks) goes there, and frames or wait play on",
     On, CheckOn},
    {"frames", 1, 1, "frames N",
     "during the splash, N more of its units (1 ... 81): frames, with the steps due before "
     "each, and after the 80th the splash's end, up to the main loop's first cycle",
     Frames, CheckFrames},
    {"off", 0, 0, "off", "click \"OFF\": the instrument is off before any further cycle", Off},
    {"key", 1, 1, "key push|cw|ccw|f1|f2",
     "press the knob, \"Clockwise\", \"AntiClockwise\", F1 or F2 (one-key mailbox: a key "
     "while one waits is dropped). The next cycle handles it and the one after draws its result",
     Key, CheckKey},
    {"slider", 1, 1, "slider N", "move the pulse slider to N (0 ... 20000; 1 at start)", Slider,
     CheckSlider},
    {"keyfast", 1, 1, "keyfast on|off", "check or uncheck \"KeyFast\"", KeyFast, CheckKeyFast},
    {"cycle", 0, 1, "cycle [N]",
     "run N main-loop cycles (default 1, at most 10000000) with no time passing; "
     "only while on. A cycle draws a whole frame, about 1 to 2 microseconds, so the longest "
     "run takes 10 to 20 seconds",
     Cycle, CheckCycle},
    {"wait", 1, 1, "wait DURATION",
     "let time pass in 100 ms steps: the 100 ms tick, the 500 ms tick every fifth step, then a "
     "cycle if on; DURATION is a number with ms, s, m or h (12.3s), a multiple of 100 ms, at most "
     "1000 h. While on, every step runs a cycle, so wait 1000h (36000000 cycles) takes about a "
     "minute; while off, under a second. wait run: until the run that plays has ended (at "
     "once when none plays)",
     Wait, CheckWait},
    {"play", 1, 2, "play FILE [FROM]",
     "play a recorded engine run (CSV: time,rpm or time,pulses; see runs/README.md) on the "
     "slider from now: the slider takes the run's first value at once, then each 100 ms step "
     "its value there, before the step's ticks, until the run's end. A file that cannot be "
     "played ends the script with status 2; values above the slider's range play clamped, said "
     "once on standard error; FROM (a duration) starts that far into the run. slider stops "
     "the run",
     Play, CheckPlay},
    {"stop", 0, 0, "stop", "stop the run that plays; the slider stays where the run left it",
     Stop},
    {"pause", 0, 0, "pause", "the run that plays keeps its place, and the slider stays, until "
     "resume", Pause},
    {"resume", 0, 0, "resume", "the paused run plays on from its place", Resume},
    {"lcd", 0, 0, "lcd", "print the LCD: 64 lines of 114 characters, '#' lit, '.' unlit", Lcd},
    {"shot", 1, 2, "shot FILE [SCALE]",
     "write the LCD as a PNG at SCALE x (default 2, at most 16), in the colours its contrast and "
     "backlight gave it: at the factory settings lit black, unlit grey",
     Shot, CheckShot},
    {"match", 1, 1, "match FILE",
     "compare the LCD with a picture shot wrote (any scale, any panel colours): on a "
     "difference exit with status 1, naming the differing pixels and the first in reading "
     "order (column, row), and write the difference picture beside FILE (for NAME.png, "
     "NAME-diff.png: red lit only on the LCD, blue lit only in the picture). A FILE that is "
     "missing or no LCD picture ends the script with status 2",
     Match},
    {"print", 1, ANY, "print NAME...", "print NAME=VALUE, one line per name", Print, CheckPrint},
    {"expect", 2, 2, "expect NAME VALUE",
     "compare NAME's printed value with VALUE; on a difference exit with status 1", Expect,
     CheckExpect},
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

// The refusal adds CaseHint's text for the word, judged against every command name.
std::string UnknownCommand(std::string_view name) {
    std::vector<std::string_view> names;
    for (const Command& command : COMMANDS) names.push_back(command.name);
    return "unknown command " + Quoted(name) + CaseHint(name, names);
}

// Each help entry starts two spaces in. The syntax is padded to 23 columns, and the help text
// starts and wraps at column 25.
constexpr std::size_t HELP_INDENT = 25;

}  // namespace

// These are the refusal texts Control gives for the runner's three refused cases.
const char* const CYCLE_WHILE_OFF = "cycle while the instrument is off";
const char* const CYCLE_IN_SPLASH = "cycle during the splash, which runs none (frames moves it on)";
const char* const FRAMES_WITHOUT_SPLASH = "frames while no splash plays";

bool IsCommand(std::string_view name) {
    return FindCommand(name) != nullptr;
}

std::string CommandRefusal(std::span<const std::string_view> words) {
    // `words` must hold at least the command's name.
    const Command* command = FindCommand(words[0]);
    if (!command) return UnknownCommand(words[0]);
    const Words args = words.subspan(1);
    // The order of refusals is: an unknown name, too few arguments, too many, then the command's
    // own check. For example, "off now" is refused as extra argument "now".
    if (args.size() < command->minArgs)
        return "missing argument (" + std::string(command->syntax) + ")";
    // Only the first surplus word is named.
    if (args.size() > command->maxArgs) return "extra argument " + Quoted(args[command->maxArgs]);
    return command->check ? command->check(args) : std::string();
}

std::string ExpectFailure(std::string_view name, std::string_view expected) {
    // The text ends with "got " so the caller can append the actual value.
    return "expected " + std::string(name) + "=" + Printable(expected) + ", got ";
}

RunFile ReadPlayFile(std::string_view path) {
    // The raw path is used to open the file, and its Printable form is used in messages.
    return ReadRunFile(std::string(path), Printable(path));
}

bool ReadMatchPicture(std::string_view path, LcdReference& reference, std::string& refusal) {
    // The reference is read under the same quoted name that Match uses in its messages.
    return ReadLcdReference(std::string(path).c_str(), MatchName(path), reference, refusal);
}

std::string MatchName(std::string_view path) {
    return Quoted(path);
}

Outcome RunCommand(Session& session, std::span<const std::string_view> words) {
    // The whole line is refused before any handler runs, so a bad line changes nothing. After
    // that, FindCommand is known to find the name.
    const std::string refusal = CommandRefusal(words);
    if (!refusal.empty()) return session.Fail(EXIT_BAD_INPUT, refusal);
    return FindCommand(words[0])->run(session, words.subspan(1));
}

void PrintHelp(std::FILE* out) {
    // Prints the usage, then the options, each command, the field names and hook names, and the
    // exit statuses.
    std::fprintf(out, "%s\n", USAGE);
    std::fputs("Runs the TQ-5 headless from SCRIPT (standard input without SCRIPT or with -),\n"
               "on a virtual clock. One command per line; blank lines and everything after #\n"
               "are ignored; words are separated by spaces, and a word in double quotes may\n"
               "hold spaces and # (shot \"my run.png\"). A UTF-8 byte-order mark is ignored.\n\n"
               "Options:\n"
               "  -h, --help             print this help and exit\n"
               "  --version              print the version and exit\n"
               "  --memory FILE          the instrument's memory: read from FILE at the start and\n"
               "                         written by the store hooks as the script runs, so that\n"
               "                         settings, counters, code and log outlive the program\n"
               "                         (without it nothing is read or written)\n"
               "  --                     what follows is the SCRIPT, even when it starts with -\n\n"
               "Commands:\n",
               out);
    for (const Command& command : COMMANDS) {
        // The syntax is printed through its length, because a string_view need not end in a null
        // byte.
        std::fprintf(out, "  %-*.*s", static_cast<int>(HELP_INDENT - 2),
                     static_cast<int>(command.syntax.size()), command.syntax.data());
        PrintWrapped(out, command.help, HELP_INDENT, HELP_INDENT);
    }
    std::fputs("\nNames for print, expect and set, with the values set accepts:\n", out);
    // Each field name with the values `set` accepts.
    PrintFieldNames(out);
    std::fputs("A setting also holds 0 from program start to the first \"ON\". Cursor goes up to\n"
               "the current screen's last line or digit (on a screen that selects nothing, to\n"
               "the most any screen has): set CurrentScreen first. Screens print their own name\n"
               "or none; arrays print as comma-separated numbers. Three names are what the\n"
               "window shows, by the names its form gives them: Lamp, the alarm lamp (red while\n"
               "lit, maroon while dark); Label13, the slider's caption, its position; Power,\n"
               "whether the instrument is on (on or off). Print and expect only.\n\n"
               "Hook calls counted from program start, for print and expect:\n",
               out);
    // The hook counts that print and expect can read.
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
