// The firmware's start: the console, the stimulus table the command line names, the board's
// driver, and the exit status handed to the host. With "figures" after the table, the stack's
// high-water mark and the instructions of every `cycle` run go to standard error as well.
#include <cstring>

#include "firmware/board.h"
#include "firmware/console.h"
#include "firmware/semihosting.h"
#include "firmware/startup.h"
#include "firmware/stimulus.h"
#include "engine/readout.h"

namespace {

constexpr std::size_t COMMAND_LINE_MAX = 256;
// "tq5-firmware TABLE [figures]": opens the table; its own frame, so the line's buffer is off the
// stack before the instrument runs.
[[gnu::noinline]] bool OpenTable(StimulusReader& stimulus, bool& figures, Console& err) {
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
    if (stimulus.Open(table)) return true;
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
    bool figures = false;
    if (!OpenTable(stimulus, figures, err)) return BOARD_FAILED;
    CycleCounter counter;
    Board board(stimulus, out, err, figures ? &counter : nullptr);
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
