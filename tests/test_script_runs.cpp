// The runs that come with the instrument (runs/), each played in tq5-script through its stand-in
// script from a new program, show what their comment headers say, at the times they say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runfile.h"
#include "engine/runscript.h"
#include "tests/test_script_run.h"

namespace {

// A value the instrument reads back at a whole second of the run.
struct Check {
    // Whole seconds from the start of the run; ScriptOf turns them into steps as second * 1000 /
    // RUN_STEP_MS.
    uint32_t second;
    std::string name;
    // Compared as the text that `expect` takes, so a flight log column is its 24 entries joined by
    // commas, as LogWithOne builds them.
    std::string value;
};

// What a run's header says, word for word on one of its lines, and the checks that show it.
struct Claim {
    // Must appear word for word in the run's header, the lines before the one starting with
    // "time,", so a claim may quote only part of a header line.
    std::string said;
    // Checks from all claims are merged and sorted by second in ScriptOf, so they need not be in
    // time order here.
    std::vector<Check> checks;
};

// One parameter of BundledRuns. `file` is a name under runs/, and the test's name is made from it.
struct BundledRun {
    std::string file;
    std::vector<Claim> claims;
};

// A flight log column holding one flight in its first entry: the other 23 are empty.
std::string LogWithOne(const std::string& first, const std::string& empty) {
    // Entry 0 holds `first` and entries 1 to 23 hold `empty`. For example, LogWithOne("13", "0")
    // gives "13" followed by 23 times ",0".
    std::string column = first;
    for (int entry = 1; entry < 24; ++entry) column += "," + empty;
    return column;
}

// The value the checks below expect in FlightLogHours entries that hold no flight.
const std::string EMPTY_HOURS = "255";

// Most events are pinned by a pair of checks, one at the second before and one at the second of
// the change, so the event must come at exactly the time the header gives. The latest check, at
// 1190, must fall at the run's end.
const BundledRun TRAINING_FLIGHT = {
    "training-flight.csv",
    {
        {"4:20  the run-up at 8500 RPM (3:40 to 4:25), below the take-off RPM: no flight, no "
         "Hobbs time",
         {{260, "Rpm", "8500"}, {260, "InFlight", "0"}, {260, "HobbsSeconds", "0"}}},
        {"5:01  the flight starts (take-off power from 5:00), and the Hobbs meter runs",
         {{300, "InFlight", "0"},
          {300, "HobbsSeconds", "0"},
          {301, "InFlight", "1"},
          {301, "HobbsSeconds", "1"}}},
        {"12:46  the alarm comes on: the engine runs above 45000 RPM in the dive, up to 46600",
         {{765, "AlarmActive", "0"}, {766, "AlarmActive", "1"}}},
        {"13:08  the alarm goes off", {{787, "AlarmActive", "1"}, {788, "AlarmActive", "0"}}},
        {"18:16  the landing: the first second below the take-off RPM; the Hobbs meter stops",
         {{1095, "LandingCountdown", "30"},
          {1096, "LandingCountdown", "29"},
          {1096, "HobbsSeconds", "15"}}},
        {"18:45  the flight ends, on the 30th second below the take-off RPM",
         {{1124, "InFlight", "1"}, {1125, "InFlight", "0"}}},
        {"19:50  the run ends: the flight log holds one flight of 00:13 (13 minutes 44 seconds)",
         {{1190, "FlightLogHours", LogWithOne("0", EMPTY_HOURS)},
          {1190, "FlightLogMinutes", LogWithOne("13", "0")},
          {1190, "FlightMinutes", "13"},
          {1190, "FlightSeconds", "44"}}},
        {"Hobbs meter reads 0000:13 (13 minutes 15 seconds added), MAX RPM 46600",
         {{1190, "HobbsHours", "0"},
          {1190, "HobbsMinutes", "13"},
          {1190, "HobbsSeconds", "15"},
          {1190, "MaxRpm", "46600"}}},
    },
};

// The first claim stops at "no" because only that much of the header line has to match.
const BundledRun GROUND_RUN = {
    "ground-run.csv",
    {
        {"4:20  the power check at 9500 RPM (4:16 to 4:26), below the take-off RPM: no flight, no",
         {{260, "Rpm", "9500"}, {260, "InFlight", "0"}, {260, "HobbsSeconds", "0"}}},
        {"6:00  the run ends: no flight started, the flight log is still empty",
         {{360, "InFlight", "0"},
          {360, "FlightSeconds", "0"},
          {360, "StoreFlightRecord", "0"},
          {360, "FlightLogHours", LogWithOne(EMPTY_HOURS, EMPTY_HOURS)}}},
        {"reads 0000:00 with no second counted, the alarm never came on, MAX RPM 9500",
         {{360, "HobbsHours", "0"},
          {360, "HobbsMinutes", "0"},
          {360, "HobbsSeconds", "0"},
          {360, "AlarmOutputOn", "0"},
          {360, "MaxRpm", "9500"}}},
    },
};

// The touch-and-go checks show the countdown falling to 8 and then going back to 30 without ending
// the flight.
const BundledRun CIRCUIT = {
    "circuit.csv",
    {
        {"3:01  the flight starts", {{180, "InFlight", "0"}, {181, "InFlight", "1"}}},
        {"7:07  the touch-and-go: the first of 22 seconds below the take-off RPM (to 7:28)",
         {{426, "LandingCountdown", "30"}, {427, "LandingCountdown", "29"}}},
        {"7:28  the landing countdown is down to 8 and the flight goes on",
         {{448, "LandingCountdown", "8"}, {448, "InFlight", "1"}}},
        {"7:29  full power again: the countdown is back at 30, the same flight goes on",
         {{449, "LandingCountdown", "30"},
          {449, "InFlight", "1"},
          {449, "FlightMinutes", "4"},
          {449, "FlightSeconds", "29"}}},
        {"11:57  the full-stop landing: the first second below the take-off RPM",
         {{716, "LandingCountdown", "30"}, {717, "LandingCountdown", "29"}}},
        {"12:26  the flight ends, on the 30th second below the take-off RPM",
         {{745, "InFlight", "1"}, {746, "InFlight", "0"}}},
        {"the flight log holds one flight of 00:09 (9 minutes 25 seconds, the",
         {{815, "FlightLogHours", LogWithOne("0", EMPTY_HOURS)},
          {815, "FlightLogMinutes", LogWithOne("9", "0")},
          {815, "FlightMinutes", "9"},
          {815, "FlightSeconds", "25"}}},
        {"the Hobbs meter reads 0000:08 (8 minutes 34 seconds added:",
         {{815, "HobbsHours", "0"}, {815, "HobbsMinutes", "8"}, {815, "HobbsSeconds", "34"}}},
        {"no alarm, MAX RPM 43500", {{815, "AlarmOutputOn", "0"}, {815, "MaxRpm", "43500"}}},
    },
};

// How a script plays the run: with `play` and `wait`, or with its stand-in lines.
enum class Played : uint8_t { byPlay, byStandIn };

// "ON", then the run started at once and played step by step, each check an `expect` after the
// step at its second.
std::string ScriptOf(const RunFile& run, const std::string& path, const std::vector<Claim>& claims,
                     Played how) {
    std::vector<Check> checks;
    for (const Claim& claim : claims)
        checks.insert(checks.end(), claim.checks.begin(), claim.checks.end());
    // A stable sort keeps checks of the same second in the order their claims give them.
    std::stable_sort(checks.begin(), checks.end(),
                     [](const Check& a, const Check& b) { return a.second < b.second; });
    std::string script = "on\n";
    script += how == Played::byPlay ? "play \"" + path + "\"\n" : RunStandInStart(run.samples);
    uint64_t played = 0;
    for (const Check& check : checks) {
        // If RUN_STEP_MS were 100, a check at 260 s would fall after step 2600.
        const uint64_t step = uint64_t{check.second} * 1000 / RUN_STEP_MS;
        // Only the steps since the last check are waited for, so a second check at the same second
        // adds no wait.
        if (step > played && how == Played::byPlay)
            script += "wait " + std::to_string((step - played) * RUN_STEP_MS) + "ms\n";
        if (how == Played::byStandIn) script += RunStandInSteps(run.samples, played + 1, step);
        // Keeps `played` from going backwards.
        played = std::max(played, step);
        // The "# at N s" tail puts the check's second into the line that LineNamedBy shows on a
        // failure.
        script += "expect " + check.name + " " + check.value + "  # at " +
                  std::to_string(check.second) + " s\n";
    }
    return script;
}

// Lets gtest name a failing parameter by its file rather than by its bytes.
void PrintTo(const BundledRun& run, std::ostream* out) {
    *out << run.file;
}

// The script line that an error names ("line N: ..."), to show which check failed.
std::string LineNamedBy(const std::string& error, const std::string& script) {
    std::size_t number = 0;
    // Returns an empty string when the error does not start with "line N:" or when N is 0.
    if (std::sscanf(error.c_str(), "line %zu:", &number) != 1 || number == 0) return {};
    std::size_t start = 0;
    // Skips N - 1 newlines, so `start` lands on the first character of line N.
    for (std::size_t line = 1; line < number && start != std::string::npos; ++line)
        start = script.find('\n', start) + 1;
    return script.substr(start, script.find('\n', start) - start);
}

class BundledRuns : public ::testing::TestWithParam<BundledRun> {};

TEST_P(BundledRuns, ShowWhatTheirHeadersSay) {
    const BundledRun& bundled = GetParam();
    ScriptDir dir;
    const std::string path = std::string(TQ5_SOURCE_DIR) + "/runs/" + bundled.file;
    // The run must load with no error or warning and with the factory pulses per revolution,
    // because the claims assume those settings.
    const RunFile run = ReadRunFile(path, bundled.file);
    ASSERT_EQ("", run.error);
    EXPECT_EQ("", run.warning);
    EXPECT_EQ(FACTORY_PULSES_PER_REV100, run.pulsesPerRev100);

    std::ifstream file(path, std::ios::binary);
    std::string header;
    // The header is the text before the first line that starts with "time,", which is the column
    // row.
    for (std::string line; std::getline(file, line) && line.rfind("time,", 0) != 0;)
        header += line + "\n";
    for (const Claim& claim : bundled.claims)
        EXPECT_NE(std::string::npos, header.find(claim.said))
            << "the header does not say: " << claim.said;

    // Both ways of playing run the same checks in the same directory; each gets its own scope
    // trace so a failure names the way.
    for (const Played how : {Played::byPlay, Played::byStandIn}) {
        SCOPED_TRACE(how == Played::byPlay ? "played with play" : "played by its stand-in");
        const std::string script = ScriptOf(run, path, bundled.claims, how);
        const ScriptRun played = dir.Run(script);
        // Adds the failing script line to the message, so the failed check and its second can be
        // seen.
        EXPECT_EQ(0, played.status) << played.err << LineNamedBy(played.err, script);
        EXPECT_EQ("", played.err);
        EXPECT_EQ("", played.out);
    }
    // Every check comes within the run: the last one at its end.
    uint32_t last = 0;
    for (const Claim& claim : bundled.claims)
        for (const Check& check : claim.checks) last = std::max(last, check.second);
    // The latest check must come exactly at the run's end, in milliseconds, so no claim lies
    // beyond the run and none stops short of its end.
    EXPECT_EQ(RunDuration(run.samples), last * 1000);
}

// The ground run with `play` and with its stand-in lines, written out from it: the same values at
// every step, and the same LCD at every tenth, as tq5-script prints them.
TEST(RunScripts, PlayPrintsWhatItsStandInPrints) {
    const std::string path = std::string(TQ5_SOURCE_DIR) + "/runs/ground-run.csv";
    const RunFile run = ReadRunFile(path);
    ASSERT_EQ("", run.error);
    // Five steps past the run's end, so the two outputs are also compared after the run has
    // finished.
    const uint64_t steps = RunSteps(run.samples) + 5;
    const std::string look = "print Label13 Rpm MaxRpm AlarmActive Lamp BlinkPhase InFlight "
                             "LandingCountdown HobbsSeconds PulseCount LastWindowPulses\n";
    std::string byPlay = "on\nplay \"" + path + "\"\n";
    std::string byStandIn = "on\n" + RunStandInStart(run.samples);
    for (uint64_t step = 1; step <= steps; ++step) {
        byPlay += "wait 100ms\n" + look;
        byStandIn += RunStandInSteps(run.samples, step, step) + look;
        // The LCD is printed every tenth step, giving pictures as well as values to compare.
        if (step % 10 == 0) {
            byPlay += "lcd\n";
            byStandIn += "lcd\n";
        }
    }
    ScriptDir dir;
    const ScriptRun played = dir.Run(byPlay);
    const ScriptRun standIn = dir.Run(byStandIn);
    ASSERT_EQ(0, played.status) << played.err;
    ASSERT_EQ(0, standIn.status) << standIn.err;
    // Guards against two empty or short outputs comparing equal.
    EXPECT_GT(played.out.size(), steps * 100);
    // EXPECT_TRUE instead of EXPECT_EQ keeps gtest from printing both long outputs.
    EXPECT_TRUE(played.out == standIn.out) << "the outputs differ";
}

// Values above the slider's range play clamped, with one warning naming the first; a moved
// slider stops the run, and waiting for its end then returns at once.
TEST(RunScripts, AClampedRunPlaysWithOneWarningAndTheSliderStopsIt) {
    ScriptDir dir;
    std::ofstream(dir.path / "hot.csv") << "time,rpm\n0,1000\n1,120000\n2,130000\n3,1000\n";
    // The slider move comes before the run's end, and `wait run` is expected to return at once.
    // `hot.csv` is then played a second time, to its end.
    const ScriptRun played = dir.Run(
        "play hot.csv\nwait 1s\nprint Label13\nslider 7\nwait run\nwait 2s\nprint Label13\n"
        "play hot.csv\nwait run\nprint Label13\n");
    EXPECT_EQ(0, played.status);
    // Each `play` of the file gives its own warning, so the same line appears twice.
    EXPECT_EQ("hot.csv line 3: warning: \"120000\" in the rpm column is above 100000 and plays as "
              "100000 (and 1 later sample)\nhot.csv line 3: warning: \"120000\" in the rpm column "
              "is above 100000 and plays as 100000 (and 1 later sample)\n",
              played.err);
    EXPECT_EQ("Label13=5000\nLabel13=7\nLabel13=50\n", played.out);
}

// Each test is named after its file without the extension and without dashes, so
// "training-flight.csv" becomes "trainingflight".
INSTANTIATE_TEST_SUITE_P(Runs, BundledRuns, ::testing::Values(TRAINING_FLIGHT, GROUND_RUN, CIRCUIT),
                         [](const ::testing::TestParamInfo<BundledRun>& info) {
                             std::string name =
                                 info.param.file.substr(0, info.param.file.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
