// tq5-script --memory: what the instrument stored comes back in the next program with the same
// file, field by field; without the option nothing is read or written; a damaged file is kept
// aside, an unwritable one said once, a memory in use left alone; and a kill at any moment never
// leaves a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/memoryfile.h"
#include "tests/test_script_run.h"

namespace {

namespace fs = std::filesystem;

const std::string RUNS = std::string(TQ5_SOURCE_DIR) + "/runs/";

// A training flight flown, settings changed and a code set, then the idle return stores them.
const std::string FIRST_DAY = "on\n"
                              "play \"" + RUNS + "training-flight.csv\"\n"
                              "wait run\n"
                              "set AlarmRpm 40000\n"
                              "set PulsesPerRev100 700\n"
                              "set Contrast 42\n"
                              "set HobbsCode 2468\n"
                              "set IdleSeconds 0\n"
                              "set CurrentScreen ScreenMainMenu\n"
                              "wait 1s\n";

const std::string KEPT = "HobbsHours HobbsMinutes HobbsSeconds MaintHours MaintMinutes "
                         "HobbsCode FlightLogHours FlightLogMinutes";
const std::string SETTINGS = "AlarmRpm PulsesPerRev100 Contrast PeriodConstant";

TEST(ScriptMemory, WhatWasStoredComesBackTheNextDay) {
    ScriptDir dir;
    const ScriptRun first =
        dir.RunProgram({"--memory", "tq5.mem", "-"}, FIRST_DAY + "print " + KEPT + " " + SETTINGS);
    ASSERT_EQ(0, first.status) << first.err;
    ASSERT_EQ("", first.err);
    EXPECT_TRUE(fs::exists(dir.path / "tq5.mem"));
    // At program start the counters, code and log are back; the settings with "ON".
    const ScriptRun next = dir.RunProgram({"--memory", "tq5.mem", "-"},
                                          "print " + KEPT + "\non\nprint " + SETTINGS + "\n");
    ASSERT_EQ(0, next.status) << next.err;
    EXPECT_EQ(first.out, next.out);
    EXPECT_NE(std::string::npos, next.out.find("FlightLogMinutes=13,"));
    EXPECT_NE(std::string::npos, next.out.find("AlarmRpm=40000\nPulsesPerRev100=700"));
    EXPECT_NE(std::string::npos, next.out.find("PeriodConstant=265625"));  // for 7.00
    // Without the option, the same program starts from the factory and writes nothing.
    const ScriptRun without = dir.RunProgram({"-"}, "print HobbsMinutes\non\nprint AlarmRpm\n");
    EXPECT_EQ("HobbsMinutes=0\nAlarmRpm=45000\n", without.out);
}

TEST(ScriptMemory, ADamagedMemoryIsKeptAsideAndTheInstrumentStartsFromTheFactory) {
    ScriptDir dir;
    std::ofstream(dir.path / "tq5.mem", std::ios::binary) << "TQ5M and then nonsense";
    const ScriptRun run = dir.RunProgram({"--memory", "tq5.mem", "-"}, "on\nprint AlarmRpm\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("AlarmRpm=45000\n", run.out);
    EXPECT_NE(std::string::npos, run.err.find("tq5-script: memory "));
    EXPECT_NE(std::string::npos, run.err.find("tq5.mem.damaged"));
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n'));
    std::ifstream kept(dir.path / "tq5.mem.damaged", std::ios::binary);
    EXPECT_EQ("TQ5M and then nonsense",
              std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()));
}

TEST(ScriptMemory, AMemoryThatCannotBeWrittenIsSaidOnceAndTheScriptGoesOn) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({"--memory", "no/such/folder/tq5.mem", "-"},
                                         FIRST_DAY + "print HobbsMinutes\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("HobbsMinutes=13\n", run.out);
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
    EXPECT_EQ(0u, run.err.rfind("tq5-script: memory ", 0)) << run.err;
}

TEST(ScriptMemory, ASecondInstrumentOnTheSameMemoryRunsWithout) {
    ScriptDir dir;
    MemoryFile holder((dir.path / "tq5.mem").string());
    ASSERT_EQ("", holder.Open());
    const ScriptRun run = dir.RunProgram({"--memory", "tq5.mem", "-"}, FIRST_DAY);
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.err.find("in use by another instrument")) << run.err;
    EXPECT_FALSE(fs::exists(dir.path / "tq5.mem"));
}

// Flights and Hobbs minutes store every minute; the program is killed at random moments, and the
// file always loads whole. Until the first write has been seen the kills come later each time, so
// that a slow start (an emulated processor) still reaches the writes.
TEST(ScriptMemory, AKillAtAnyMomentNeverLeavesADamagedFile) {
    ScriptDir dir;
    const std::string script = "on\nslider 600\nwait 1000h\n";
    std::ofstream(dir.path / "long.tq5") << script;
    std::mt19937 random(20261217);
    constexpr int KILLS = 300;
    constexpr int EARLIEST_MAX_US = 4000000;
    int earliestUs = 20000;
    int written = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = dir.StartProgram({"--memory", "tq5.mem", "long.tq5"});
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(earliestUs + random() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself before kill " << kill
                                         << ": " << dir.Read("stderr.txt");
        MemoryFile check((dir.path / "tq5.mem").string());
        const std::string message = check.Open();
        ASSERT_EQ("", message) << "after kill " << kill;
        if (fs::exists(dir.path / "tq5.mem"))
            ++written;
        else
            earliestUs = std::min(earliestUs * 2, EARLIEST_MAX_US);
    }
    EXPECT_FALSE(fs::exists(dir.path / "tq5.mem.damaged"));
    EXPECT_GT(written, 0);
    std::printf("%d kills with SIGKILL, %d after a write, the memory loading whole after every one\n",
                KILLS, written);
}

}  // namespace
