// tq5-randomuse: seeded random use of the instrument with the state's rules checked after every
// event; a broken rule is reported with its seed and the shortest sequence found that shows it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "randomuse/events.h"
#include "randomuse/replay.h"
#include "randomuse/shrink.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "ui/screens.h"

namespace {

// The exit statuses Usage lists: 1 for a broken rule, for a screen never reached under
// --every-screen, or for an event the driver refused in a random run; 2 for bad options or a
// replay file that cannot be opened or played to its end.
constexpr int EXIT_RULE_BROKEN = 1;
constexpr int EXIT_USAGE = 2;

// The defaults run 300000 events as 30 runs of 10000. `replay` stays null unless --replay is
// given, and it is checked before `script` in main, so --replay wins over --script.
struct Options {
    uint64_t seed = 1;
    uint64_t events = 300'000;
    uint64_t runLength = 10'000;
    bool everyScreen = false;
    bool script = false;
    const char* replay = nullptr;
};

// Prints to standard error and returns EXIT_USAGE, so main can return its result directly.
int Usage() {
    std::fputs(
        "usage: tq5-randomuse [--seed N] [--events N] [--run-length N] [--every-screen]\n"
        "       tq5-randomuse --replay SCRIPT\n"
        "       tq5-randomuse --script [--seed N] [--events N]\n"
        "Runs N random events (default 300000) in runs of --run-length (default 10000), each\n"
        "from program start with its own seed (run r: seed + r), and checks the state's\n"
        "rules after every event. --every-screen also fails when a screen never ran.\n"
        "--replay runs a script's lines as the events, with the same checks.\n"
        "--script prints the first run's events as a script, and runs nothing.\n"
        "Exit status: 0 all rules held, 1 a rule broke (or a screen was not reached), 2 usage.\n",
        stderr);
    return EXIT_USAGE;
}

// Each word is either one of the two flags or an option that takes the next word as its value. A
// later repeat of an option overwrites the earlier one.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--every-screen" || arg == "--script") {
            (arg == "--script" ? options.script : options.everyScreen) = true;
            continue;
        }
        // An option given as the last word has no value, and the whole command line is refused.
        if (i + 1 == argc) return false;
        const std::string_view value = argv[++i];
        // Only the three numeric options get a target. Any other word, except --replay, leaves
        // this null and is refused below.
        uint64_t* number = arg == "--seed"         ? &options.seed
                           : arg == "--events"     ? &options.events
                           : arg == "--run-length" ? &options.runLength
                                                   : nullptr;
        // The replay path is kept as a pointer into argv, which lives as long as main. It is never
        // parsed as a number.
        if (arg == "--replay") {
            options.replay = argv[i];
        } else if (!number ||
                   ParseNumber(value, 1, 1'000'000'000'000, *number) != NumberStatus::ok) {
            // Numbers must lie between 1 and 10^12. A zero --events or --run-length is refused, so
            // each run in main adds at least one event to `done`.
            return false;
        }
    }
    return true;
}

// The number of events up to the failure when the run breaks `rule`, else 0.
std::size_t FailsAlike(std::span<const std::string> events, const std::string& rule) {
    // Each candidate is replayed from program start. A failure of a different rule counts as 0, so
    // shrinking keeps the first rule and does not drift to another one.
    const RunResult result = Replay(events);
    return result.rule == rule ? result.failedAt : 0;
}

// Each screen with the main-loop cycles it ran in; those that never ran, apart.
void PrintScreens(const std::vector<uint64_t>& cycles) {
    // `cycles` is indexed in the same order as AllScreens(). `ran` counts the screens with a
    // nonzero count.
    const auto screens = AllScreens();
    const auto ran = static_cast<std::size_t>(
        std::count_if(cycles.begin(), cycles.end(), [](uint64_t n) { return n > 0; }));
    std::printf("screens reached (%zu of %zu), with the cycles each ran in:\n", ran,
                screens.size());
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (cycles[i] > 0)
            std::printf("  %-24s %llu\n", screens[i].name,
                        static_cast<unsigned long long>(cycles[i]));
    // When every screen ran, no "not reached" line is printed.
    if (ran == screens.size()) return;
    std::printf("screens not reached:");
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (cycles[i] == 0) std::printf(" %s", screens[i].name);
    std::printf("\n");
}

// Prints the original failure, then shrinks the events using FailsAlike as the trial. The shortest
// sequence is replayed once more so its own message is printed, because its values can differ from
// the original run's.
int ReportBroken(const std::vector<std::string>& events, const RunResult& result) {
    std::printf("broken at event %zu: %s\n", result.failedAt, result.broken.c_str());
    const std::vector<std::string> shortest =
        Shrink(events, [&](std::span<const std::string> e) { return FailsAlike(e, result.rule); });
    const RunResult again = Replay(shortest);
    std::printf("shortest sequence found: %zu events, breaking it at the last: %s\n",
                shortest.size(), again.broken.c_str());
    // Printable escapes bytes that do not print, so each event shows on one indented line.
    for (const std::string& event : shortest) std::printf("    %s\n", Printable(event).c_str());
    std::printf("(saved as a script, tq5-randomuse --replay FILE checks it again and tq5-script "
                "FILE steps through it)\n");
    return EXIT_RULE_BROKEN;
}

// Every line of the file becomes one event, blank and comment lines included, and Replay hands
// them to the script driver in order.
int ReplayFile(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "tq5-randomuse: cannot open %s\n", Printable(path).c_str());
        return EXIT_USAGE;
    }
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) events.push_back(line);
    const RunResult result = Replay(events);
    // A broken rule is checked before the driver's status, so it is reported with status 1 even
    // when the script also stopped early.
    if (!result.rule.empty()) return ReportBroken(events, result);
    std::printf("%zu events: every rule held%s\n", events.size(),
                result.status == 0 ? "" : " (the script stopped early on a line it refused)");
    PrintScreens(result.cycles);
    // A script that stopped on a line it refused still reports its screens, but exits with status
    // 2.
    return result.status == 0 ? 0 : EXIT_USAGE;
}

}  // namespace

// Handled in order: options, --replay, --script, then the random runs.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return Usage();
    if (options.replay) return ReplayFile(options.replay);
    // The events of one run as a script, for tq5-script or another driver to play.
    if (options.script) {
        for (const std::string& line : RandomEvents(options.seed, options.events))
            std::printf("%s\n", line.c_str());
        // The flush result is checked, so output that could not be written ends with status 2
        // instead of 0.
        return std::fflush(stdout) == 0 ? 0 : EXIT_USAGE;
    }
    // The screen counts add up across all runs, so --every-screen judges all runs together.
    std::vector<uint64_t> cycles(AllScreens().size(), 0);
    uint64_t done = 0;
    // Run r uses seed + r, and the last run takes what is left. For example, 25000 events with
    // runs of 10000 give counts 10000, 10000 and 5000 from seeds s, s+1 and s+2.
    for (uint64_t run = 0; done < options.events; ++run) {
        const uint64_t seed = options.seed + run;
        const uint64_t count = std::min(options.runLength, options.events - done);
        const std::vector<std::string> events = RandomEvents(seed, count);
        const RunResult result = Replay(events);
        for (std::size_t i = 0; i < cycles.size(); ++i) cycles[i] += result.cycles[i];
        if (!result.rule.empty()) {
            // The message names the run's own seed and count, so the failing run can be started
            // alone.
            std::printf("tq5-randomuse: a rule broke in run %llu, seed %llu (alone: tq5-randomuse "
                        "--seed %llu --events %llu)\n",
                        static_cast<unsigned long long>(run), static_cast<unsigned long long>(seed),
                        static_cast<unsigned long long>(seed),
                        static_cast<unsigned long long>(count));
            return ReportBroken(events, result);
        }
        // With no rule broken, a nonzero status means the driver refused a generated line. This is
        // reported with status 1, not 2.
        if (result.status != 0) {
            std::printf("tq5-randomuse: run %llu, seed %llu: the driver refused an event\n",
                        static_cast<unsigned long long>(run),
                        static_cast<unsigned long long>(seed));
            return EXIT_RULE_BROKEN;
        }
        done += count;
    }
    std::printf("tq5-randomuse: %llu events from seed %llu, runs of %llu: every rule held\n",
                static_cast<unsigned long long>(done),
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.runLength));
    PrintScreens(cycles);
    // `all` is true when no screen's count is zero.
    const bool all = std::find(cycles.begin(), cycles.end(), 0u) == cycles.end();
    // Unreached screens change the exit status only with --every-screen.
    return options.everyScreen && !all ? EXIT_RULE_BROKEN : 0;
}
