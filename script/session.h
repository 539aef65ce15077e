// What the commands act on: the fake window's controls, the clock, the loop's work, the outcome.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "lcd/lcd.h"
#include "script/progress.h"
#include "engine/lcdcolours.h"
#include "engine/virtualclock.h"
#include "engine/window.h"

// What the driver does after a command.
enum class Outcome : uint8_t {
    next,    // read the next line
    resume,  // hand control back to the running power cycle
    stop,    // the script has ended, at its end or on an error
};

// Exit statuses of the program.
constexpr int EXIT_EXPECT_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_OUTPUT_LOST = 3;  // standard output or a picture file could not be written

// A look at the state after every command, every step of the clock, every splash frame and every
// main-loop cycle: how the random-use check sees each event. tq5-script itself has none.
class EventCheck {
public:
    enum class Moment : uint8_t { command, step, splashFrame, cycle };
    virtual ~EventCheck() = default;
    // False, with `broken` saying what, when a rule of the state no longer holds.
    virtual bool Holds(Moment moment, std::string& broken) = 0;
};

struct Session {
    std::FILE* out = stdout;
    std::FILE* err = stderr;

    // The window's controls, as they stand when the program starts: the instrument off, its lamp
    // dark and its LCD blank, Label13 naming the slider's position.
    uint32_t slider = 1;
    bool keyFast = false;
    uint8_t shownLcd[LCD_BYTES] = {};  // the last frame painted; blank before the first
    LcdColours shownColours;           // the panel's colours when it was painted

    VirtualClock clock;
    // Work handed to the main loop by `cycle` and `wait`, counted down between its cycles.
    uint64_t cyclesLeft = 0;
    uint64_t waitStepsLeft = 0;
    bool inSplash = false;
    Progress progress;  // of a long `cycle` or `wait`

    uint64_t line = 0;  // the line being run, counted from 1
    bool finished = false;
    int status = 0;

    EventCheck* check = nullptr;

    // Reports "line N: what" on stderr and ends the script with the given exit status.
    Outcome Fail(int exitStatus, std::string_view what);
    // Hands what a command printed to standard output at once, so that a write that fails is
    // reported at the line that made it: the script ends with EXIT_OUTPUT_LOST and the cause.
    Outcome Written();
    // The check's look after an event: a broken rule ends the script like a failed expect.
    Outcome Checked(EventCheck::Moment moment);
    // One 100 ms step of the clock, counted in the progress line, then the check.
    Outcome Step();
};
