// The window's options; an unknown one is refused rather than ignored, so a typo is seen.
#include "window/options.h"

#include <string_view>
#include <utility>

namespace {

// "0, 1, 2, 10 or 60", from the list of speeds.
std::string SpeedChoices() {
    // The separator before entry i is " or " only when i is the last index and ", " otherwise; the
    // first entry gets none. With speeds 1, 2 and 10 the text grows "1", "1, 2", then "1, 2 or
    // 10". A list of one speed gives that speed alone.
    std::string text;
    for (std::size_t i = 0; i < std::size(TIME_SPEEDS); ++i) {
        if (i > 0) text += i + 1 == std::size(TIME_SPEEDS) ? " or " : ", ";
        text += std::to_string(TIME_SPEEDS[i].times);
    }
    return text;
}

}  // namespace

std::string WindowUsage() {
    return "usage: tq5 [-h|--help] [--unpaced] [--run FILE] [--speed N] [--on]";
}

// Arguments are read left to right, and the first bad one stops the reading with its reason. Help
// returns as soon as it appears, even after options already taken. A later --run or --speed
// replaces an earlier one. The run file is opened only after every option has been accepted, so an
// option error is reported before any file is read.
OptionsRead ReadWindowOptions(int argc, char** argv, WindowOptions& options, std::string& why) {
    std::string runPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") return OptionsRead::help;
        if (arg == "--unpaced") {
            options.unpaced = true;
        } else if (arg == "--on") {
            options.on = true;
        } else if (arg == "--run" || arg == "--speed") {
            // A missing value and an empty one are refused alike. Otherwise the ++i below consumes
            // the value, so it is never read as an option of its own.
            if (i + 1 == argc || *argv[i + 1] == '\0') {
                why = "option '" + std::string(arg) + "' needs a value";
                return OptionsRead::refused;
            }
            const std::string_view value = argv[++i];
            if (arg == "--run") {
                runPath = value;
            } else if (!ReadTimeSpeed(value, options.speed)) {
                why = "speed '" + std::string(value) + "' is not one of " + SpeedChoices();
                return OptionsRead::refused;
            }
        } else {
            why = "unknown option '" + std::string(arg) + "'";
            return OptionsRead::refused;
        }
    }
    // Without --run the options are taken as read, and why is left as it came in.
    if (runPath.empty()) return OptionsRead::run;
    RunFile run = ReadRunFile(runPath);
    if (run.Refused()) {
        why = std::move(run.error);
        return OptionsRead::runRefused;
    }
    // A clamped run is still played: main prints this warning and carries on.
    why = run.warning;
    options.runPath = runPath;
    // The run's name is the text after the last slash, so "runs/a.csv" gives "a.csv". A path
    // without a slash is its own name.
    const std::size_t slash = runPath.find_last_of('/');
    options.runName = slash == std::string::npos ? runPath : runPath.substr(slash + 1);
    options.run = std::move(run);
    return OptionsRead::run;
}

std::string WindowHelp() {
    return "Opens the Cirrovane Zenthar TQ-5 simulator's window.\n\n"
           "Options:\n"
           "  -h, --help   print this help and exit\n"
           "  --unpaced    run the instrument's main loop back to back while it is on, as the\n"
           "               instrument itself does, in place of a cycle only when something\n"
           "               happened (a tick, a key, the slider, KeyFast); the same frames, one\n"
           "               processor core kept busy\n"
           "  --run FILE   play the recorded run in FILE on the pulse slider from the start: a\n"
           "               CSV file, a header time,rpm or time,pulses, then a time,value sample\n"
           "               a line; a file that cannot be played is refused\n"
           "  --speed N    the instrument's time N times as fast as the clock: " +
           SpeedChoices() +
           "\n"
           "               (0 stops it; 1, real time, is the default)\n"
           "  --on         press \"ON\" as the window opens, before the run starts\n\n"
           "For a demo: tq5 --run runs/training-flight.csv --speed 60 --on\n";
}
