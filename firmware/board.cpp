// The board's front end: each command of the table does what tq5-script's command of that name
// does, and nothing else; the instrument itself is the same engine behind instrument.h.
#include "firmware/board.h"

#include <cstring>
#include <string_view>

#include "firmware/stimulus.h"
#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "engine/readout.h"

namespace {

// The names a script prints are short; a longer one is not in the table.
constexpr std::size_t NAME_MAX = 64;

}  // namespace

BoardWindow::BoardWindow(StimulusReader& stimulus, Console& out, Console& err,
                         CycleCounter* counter)
    : stimulus(stimulus), out(out), err(err), counter(counter) {}

int BoardWindow::Run() {
    while (RunNext() != Outcome::stop) {
    }
    return status;
}

// Called after every splash frame and every cycle: first the rest of a `cycle` or `wait`, then
// the next commands.
void BoardWindow::PumpMessages() {
    if (counting) counter->Pause();
    if (inSplash) return;  // no command runs during the splash: its waits move the time
    if (cyclesLeft > 0 && --cyclesLeft > 0) {
        if (counting) counter->Resume();
        return;
    }
    if (counting) {
        counting = false;
        const uint64_t instructions = counter->Take();
        err.Write("cycles ");
        err.Number(countedCycles);
        err.Write(": ");
        err.Number(static_cast<uint32_t>(instructions / countedCycles));
        err.Write(" instructions each\n");
    }
    if (waitStepsLeft > 0) {
        --waitStepsLeft;
        clock.Step();
        return;
    }
    RunUntilResume();
}

// The splash's wait for a frame's time: the virtual time moves on to the deadline, and the timers
// of a 100 ms mark it reaches tick here, after that frame's picture and before its measurement.
void BoardWindow::WaitForEvents(std::chrono::nanoseconds deadline) {
    const auto time = std::chrono::ceil<std::chrono::milliseconds>(deadline);
    while (clock.NextStep() <= time) clock.Step();
    clock.AdvanceTo(time);
}

void BoardWindow::MainLoopStarting() {
    inSplash = false;
    RunUntilResume();
}

// At the end of the table, or on an error, the power cycle is closed like the window: the loop
// ends after this cycle and "ON" returns to the top level, which then stops.
void BoardWindow::RunUntilResume() {
    for (;;) {
        const Outcome outcome = RunNext();
        if (outcome == Outcome::resume) return;
        if (outcome == Outcome::stop) {
            RequestClose();
            return;
        }
    }
}

BoardWindow::Outcome BoardWindow::RunNext() {
    if (finished) return Outcome::stop;
    uint8_t command = 0;
    if (!stimulus.Byte(command) || !stimulus.U32(line)) return BrokenTable();
    uint8_t byte = 0;
    uint32_t number = 0;
    switch (static_cast<Stimulus>(command)) {
    case Stimulus::end:
        finished = true;
        return Outcome::stop;
    case Stimulus::on:
        return On();
    case Stimulus::off:
        return Off();
    case Stimulus::key:
        if (!stimulus.Byte(byte)) return BrokenTable();
        PressKey(byte);
        return Outcome::next;
    case Stimulus::slider:
        if (!stimulus.U32(number)) return BrokenTable();
        slider = number;
        SliderMoved();  // Label13 names the position in every state, as in the window
        return Outcome::next;
    case Stimulus::keyFast:
        if (!stimulus.Byte(byte)) return BrokenTable();
        keyFast = byte != 0;
        return Outcome::next;
    case Stimulus::cycle:
        return Cycle();
    case Stimulus::wait:
        return Wait();
    case Stimulus::lcd:
        return Lcd();
    case Stimulus::print:
        return Print();
    case Stimulus::expect:
        return Expect();
    case Stimulus::fail:
        if (!stimulus.Byte(byte)) return BrokenTable();
        return Fail(byte);
    }
    return BrokenTable();
}

BoardWindow::Outcome BoardWindow::Fail(int exitStatus) {
    uint16_t length = 0;
    if (!stimulus.U16(length)) return BrokenTable();
    err.Write("line ");
    err.Number(line);
    err.Write(": ");
    if (!stimulus.CopyTo(err, length)) return BrokenTable();
    err.Write("\n");
    status = exitStatus;
    finished = true;
    return Outcome::stop;
}

// A table the host wrote cut short: said apart from any script's error, with its own status.
BoardWindow::Outcome BoardWindow::BrokenTable() {
    err.Write("tq5-firmware: the stimulus table ends early\n");
    status = BOARD_FAILED;
    finished = true;
    return Outcome::stop;
}

BoardWindow::Outcome BoardWindow::On() {
    const bool wasOn = PowerCycleActive();
    inSplash = true;
    // When off, the whole power cycle runs inside this call and reads the next commands itself.
    PowerOn();
    if (wasOn) return Outcome::resume;  // a restart: the running loop starts over at power-on
    return finished ? Outcome::stop : Outcome::next;
}

BoardWindow::Outcome BoardWindow::Off() {
    PowerOff();
    return PowerCycleActive() ? Outcome::resume : Outcome::next;
}

BoardWindow::Outcome BoardWindow::Cycle() {
    uint32_t cycles = 0;
    if (!stimulus.U32(cycles)) return BrokenTable();
    if (!PowerCycleActive()) return Fail(BOARD_BAD_INPUT);
    uint16_t refusal = 0;
    if (!stimulus.U16(refusal) || !stimulus.Skip(refusal)) return BrokenTable();
    cyclesLeft = cycles;
    if (cycles == 0) return Outcome::next;
    if (counter) {
        counting = true;
        countedCycles = cycles;
        counter->Resume();
    }
    return Outcome::resume;
}

// While the instrument is on, each step's timers run here or between cycles, and the main loop
// runs the step's cycle; while it is off, only the timers run.
BoardWindow::Outcome BoardWindow::Wait() {
    uint32_t steps = 0;
    if (!stimulus.U32(steps)) return BrokenTable();
    if (!PowerCycleActive()) {
        for (uint32_t i = 0; i < steps; ++i) clock.Step();
        return Outcome::next;
    }
    if (steps == 0) return Outcome::next;
    clock.Step();
    waitStepsLeft = steps - 1;
    return Outcome::resume;
}

// The panel shows the display memory as the last frame left it: commands run only between a
// frame's picture and the drawing of the next, so no copy of the frame is kept.
BoardWindow::Outcome BoardWindow::Lcd() {
    LcdRowText row;
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        LcdRow(LcdBuffer, y, row);
        out.Write(row, sizeof row);
    }
    return Outcome::next;
}

BoardWindow::Outcome BoardWindow::Print() {
    uint8_t count = 0;
    if (!stimulus.Byte(count)) return BrokenTable();
    for (; count > 0; --count) {
        uint8_t length = 0;
        char name[NAME_MAX];
        if (!stimulus.Byte(length) || length > NAME_MAX || !stimulus.Bytes(name, length))
            return BrokenTable();
        char text[READOUT_TEXT_MAX];
        ReadoutText(std::string_view(name, length), text);
        out.Write(name, length);
        out.Write("=");
        out.Write(text);
        out.Write("\n");
    }
    return Outcome::next;
}

BoardWindow::Outcome BoardWindow::Expect() {
    uint8_t nameLength = 0;
    char name[NAME_MAX];
    if (!stimulus.Byte(nameLength) || nameLength > NAME_MAX || !stimulus.Bytes(name, nameLength))
        return BrokenTable();
    uint8_t valueLength = 0;
    char value[READOUT_TEXT_MAX];
    if (!stimulus.Byte(valueLength)) return BrokenTable();
    const bool fits = valueLength != VALUE_TOO_LONG;
    if (fits && (valueLength >= READOUT_TEXT_MAX || !stimulus.Bytes(value, valueLength)))
        return BrokenTable();
    char text[READOUT_TEXT_MAX];
    ReadoutText(std::string_view(name, nameLength), text);
    const bool same =
        fits && std::strlen(text) == valueLength && std::memcmp(text, value, valueLength) == 0;
    uint16_t length = 0;
    if (!stimulus.U16(length)) return BrokenTable();
    if (same) return stimulus.Skip(length) ? Outcome::next : BrokenTable();
    err.Write("line ");
    err.Number(line);
    err.Write(": ");
    if (!stimulus.CopyTo(err, length)) return BrokenTable();
    err.Write(text);
    err.Write("\n");
    status = BOARD_EXPECT_FAILED;
    finished = true;
    return Outcome::stop;
}
