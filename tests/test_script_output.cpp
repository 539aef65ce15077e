// tq5-script's output that cannot be written: a failure with its own status and one line that
// names the cause, never a success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_script_run.h"

namespace {

using Output = ScriptDir::Output;

struct LostOutput {
    std::vector<std::string> args;
    std::string script;  // standard input
    Output output;
    std::string err;
};

const LostOutput LOST_OUTPUTS[] = {
    {{},
     "print Rpm\n",
     Output::full,
     "line 1: cannot write standard output: No space left on device\n"},
    {{},
     "print Rpm\n",
     Output::closed,
     "line 1: cannot write standard output: Bad file descriptor\n"},
    {{},
     "wait 1s\nlcd\nprint Rpm\n",
     Output::full,
     "line 2: cannot write standard output: No space left on device\n"},
    {{},
     "on\nlcd\n",
     Output::closed,
     "line 2: cannot write standard output: Bad file descriptor\n"},
    {{"--help"},
     "",
     Output::full,
     "tq5-script: cannot write standard output: No space left on device\n"},
    {{"--help"},
     "",
     Output::closed,
     "tq5-script: cannot write standard output: Bad file descriptor\n"},
    {{"-h"},
     "",
     Output::full,
     "tq5-script: cannot write standard output: No space left on device\n"},
    {{"--version"},
     "",
     Output::closed,
     "tq5-script: cannot write standard output: Bad file descriptor\n"},
};

TEST(ScriptOutput, OutputThatCannotBeWrittenEndsWithStatus3AndItsCause) {
    for (const LostOutput& lost : LOST_OUTPUTS) {
        ScriptDir dir;
        const ScriptRun run = dir.RunProgram(lost.args, lost.script, lost.output);
        EXPECT_EQ(3, run.status) << lost.script << (lost.args.empty() ? "" : lost.args[0]);
        EXPECT_EQ(lost.err, run.err) << lost.script;
    }
}

// The script stops at the line whose output was lost: nothing after it runs.
TEST(ScriptOutput, NothingRunsAfterTheLostOutput) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({}, "print Rpm\nshot after.png\n", Output::full);
    EXPECT_EQ(3, run.status);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "after.png"));
}

// A script that prints nothing has nothing to lose: a closed or full output is no failure.
TEST(ScriptOutput, AScriptThatPrintsNothingSucceedsWithoutAnOutput) {
    for (Output output : {Output::full, Output::closed}) {
        ScriptDir dir;
        const ScriptRun run = dir.RunProgram({}, "on\nwait 1s\nexpect Power on\n", output);
        EXPECT_EQ(0, run.status);
        EXPECT_EQ("", run.err);
    }
}

// A failed expect keeps its status 1 when the output is lost as well; the cause of the expect
// is what the user sees.
TEST(ScriptOutput, AFailedExpectKeepsItsStatus) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({}, "expect Power on\n", Output::full);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("line 1: expected Power=on, got off\n", run.err);
}

// With standard output closed, a picture file must not take its place and receive the text.
TEST(ScriptOutput, APictureNeverReceivesTheLostOutput) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({}, "shot a.png\nprint Power\n", Output::closed);
    EXPECT_EQ(3, run.status);
    EXPECT_EQ("line 2: cannot write standard output: Bad file descriptor\n", run.err);
    EXPECT_EQ(std::string::npos, dir.Read("a.png").find("Power=")) << "the output went into a.png";
    EXPECT_EQ(0u, dir.Read("a.png").rfind("\x89PNG", 0));
}

struct LostShot {
    std::string script;
    std::string err;
};

const LostShot LOST_SHOTS[] = {
    {"shot /dev/full", "line 1: cannot write '/dev/full': No space left on device"},
    {"on\nshot /dev/full 16", "line 2: cannot write '/dev/full': No space left on device"},
    {"shot missing/a.png", "line 1: cannot write 'missing/a.png': No such file or directory"},
    {"shot .", "line 1: cannot write '.': Is a directory"},
    {"shot \"my dir/a b.png\"", "line 1: cannot write 'my dir/a b.png': No such file or directory"},
};

TEST(ScriptOutput, APictureThatCannotBeWrittenEndsWithStatus3AndItsCause) {
    for (const LostShot& lost : LOST_SHOTS) ExpectScriptEndsWith(lost.script, 3, lost.err);
}

}  // namespace
