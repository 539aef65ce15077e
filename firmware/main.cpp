// The firmware's start: the console, the stimulus table the command line names (opened twice: its
// records, and the samples of the runs it plays), the board's driver, and the exit status handed
// to the host. With "figures" after the table, the stack's high-water mark and the instructions
// of every `cycle` run go to standard error as well.
#include <cstring>

#include "engine/memory.h"
#include "engine/readout.h"
#include "firmware/board.h"
#include "firmware/console.h"
#include "firmware/semihosting.h"
#include "firmware/startup.h"
#include "firmware/stimulus.h"

namespace {

// The instrument's memory: a region of RAM for the run, which the table may start from a record
// and the board hands back at the end. Outside the stack, so the link map shows its size.
RamMemory instrumentMemory;

constexpr std::size_t COMMAND_LINE_MAX = 256;
// "tq5-firmware TABLE [figures]": opens the table; its own frame, so the line's buffer is off the
// stack before the instrument runs.
[[gnu::noinline]] bool OpenTable(StimulusReader& stimulus, RunSampleReader& samples, bool& figures,
                                 Console& err) {
    char line[COMMAND_LINE_MAX] = {};
    if (!semihosting::CommandLine(line, sizeof line)) {
        err.Write("tq5-firmware: no command line\n");
        return false;
    }
    char* table = std::strchr(line, ' ');
    if (!table) {
        err.Write("tq5-firmware: usage: tq5-firmware TABLE [figures]\n");
        return false;
    }
    ++table;
    char* option = std::strchr(table, ' ');
    if (option) *option++ = '\0';
    figures = option && std::strcmp(option, "figures") == 0;
    if (stimulus.Open(table) && samples.Open(table)) return true;
    err.Write("tq5-firmware: cannot read the stimulus table ");
    err.Write(table);
    err.Write("\n");
    return false;
}

}  // namespace

int main() {
    Console out(false);
    Console err(true);
    StimulusReader stimulus;
    RunSampleReader samples;
    bool figures = false;
    if (!OpenTable(stimulus, samples, figures, err)) return BOARD_FAILED;
    CycleCounter counter;
    Board board(stimulus, samples, instrumentMemory, out, err, figures ? &counter : nullptr);
    const int status = board.Run();
    if (figures) {
        err.Write("stack: ");
        err.Number(StackHighWater());
        err.Write(" of ");
        err.Number(StackSize());
        err.Write(" bytes\n");
    }
    return status;
}
