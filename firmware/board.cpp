// The board's driver: each record of the table is the event or the read-out tq5-script's command
// of that name makes, carried out by the same runner; the instrument is the same engine.
#include "firmware/board.h"

#include <cstring>
#include <string_view>

#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "engine/lcdcompare.h"
#include "engine/memory.h"
#include "engine/readout.h"
#include "firmware/semihosting.h"
#include "firmware/stimulus.h"
#include "lcd/lcd.h"

namespace {

// The names a script prints are short; a longer one is not in the table.
constexpr std::size_t NAME_MAX = 64;
// The host names the path the memory goes back to: "/proc/self/fd/N".
constexpr std::size_t MEMORY_PATH_MAX = 64;

}  // namespace

Board::Board(StimulusReader& stimulus, RunSampleReader& samples, RamMemory& memory, Console& out,
             Console& err, CycleCounter* counter)
    : stimulus(stimulus), samples(samples), memory(memory), out(out), err(err), counter(counter) {}

int Board::Run() {
    while (RunNext() != Outcome::stop) {
    }
    HandMemoryBack();
    return status;
}

Board::Outcome Board::RunNext() {
    if (finished) return Outcome::stop;
    uint8_t command = 0;
    if (!stimulus.Byte(command) || !stimulus.U32(line)) return BrokenTable();
    using Kind = ControlEvent::Kind;
    uint8_t byte = 0;
    uint32_t number = 0;
    switch (static_cast<Stimulus>(command)) {
    case Stimulus::end:
        finished = true;
        return Outcome::stop;
    case Stimulus::on:
        if (!stimulus.Byte(byte)) return BrokenTable();
        return Control({Kind::on, byte});
    case Stimulus::frames:
        return Frames();
    case Stimulus::pauseRun:
        return Control({Kind::pauseRun});
    case Stimulus::resumeRun:
        return Control({Kind::resumeRun});
    case Stimulus::off:
        return Control({Kind::off});
    case Stimulus::key:
        if (!stimulus.Byte(byte)) return BrokenTable();
        return Control({Kind::key, byte});
    case Stimulus::slider:
        if (!stimulus.U32(number)) return BrokenTable();
        return Control({Kind::slider, number});
    case Stimulus::keyFast:
        if (!stimulus.Byte(byte)) return BrokenTable();
        return Control({Kind::keyFast, byte});
    case Stimulus::cycle:
        return Cycle();
    case Stimulus::wait:
        if (!stimulus.U32(number)) return BrokenTable();
        return Control({Kind::wait, number});
    case Stimulus::play:
        return Play();
    case Stimulus::stopRun:
        return Control({Kind::stopRun});
    case Stimulus::waitRun:
        return Control({Kind::waitRun});
    case Stimulus::match:
        return Match();
    case Stimulus::memory:
        return Memory();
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

Board::Outcome Board::Fail(int exitStatus) {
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
Board::Outcome Board::BrokenTable() {
    err.Write("tq5-firmware: the stimulus table ends early\n");
    status = BOARD_FAILED;
    finished = true;
    return Outcome::stop;
}

// No watch looks at the board's steps or cycles, so a control always runs to its end; a run whose
// samples the table did not hold has ended early, which only a broken table does.
Board::Outcome Board::Control(const ControlEvent& event) {
    Apply(runner, event);
    return samples.Broken() ? BrokenTable() : Outcome::next;
}

// A cycle while off, or during the splash, is refused with the texts that follow in the table;
// the instructions of the cycles run are counted when measuring.
Board::Outcome Board::Cycle() {
    uint32_t cycles = 0;
    if (!stimulus.U32(cycles)) return BrokenTable();
    if (!PowerCycleActive()) return Fail(BOARD_BAD_INPUT);
    uint16_t refusal = 0;
    if (!stimulus.U16(refusal) || !stimulus.Skip(refusal)) return BrokenTable();
    if (PowerPhase() == Phase::splash) return Fail(BOARD_BAD_INPUT);
    if (!stimulus.U16(refusal) || !stimulus.Skip(refusal)) return BrokenTable();
    if (cycles == 0) return Outcome::next;
    if (counter) counter->Resume();
    Apply(runner, {ControlEvent::Kind::cycle, cycles});
    if (!counter) return Outcome::next;
    counter->Pause();
    const uint64_t instructions = counter->Take();
    err.Write("cycles ");
    err.Number(cycles);
    err.Write(": ");
    err.Number(static_cast<uint32_t>(instructions / cycles));
    err.Write(" instructions each\n");
    return Outcome::next;
}

// The panel shows the display memory as the last frame left it: records are read only between a
// frame and the drawing of the next, so no copy of the frame is kept.
Board::Outcome Board::Lcd() {
    LcdRowText row;
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        LcdRow(ShownFrame().lcd, y, row);
        out.Write(row, sizeof row);
    }
    return Outcome::next;
}

Board::Outcome Board::Print() {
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

Board::Outcome Board::Expect() {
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

Board::Outcome Board::Frames() {
    uint32_t units = 0;
    if (!stimulus.U32(units)) return BrokenTable();
    if (PowerPhase() != Phase::splash) return Fail(BOARD_BAD_INPUT);
    uint16_t refusal = 0;
    if (!stimulus.U16(refusal) || !stimulus.Skip(refusal)) return BrokenTable();
    return Control({ControlEvent::Kind::frames, units});
}

// Clamped values are said before the run starts, as tq5-script says them.
Board::Outcome Board::Play() {
    uint16_t warning = 0;
    if (!stimulus.U16(warning)) return BrokenTable();
    if (warning > 0) {
        if (!stimulus.CopyTo(err, warning)) return BrokenTable();
        err.Write("\n");
    }
    uint32_t at = 0;
    uint32_t count = 0;
    ControlEvent play{ControlEvent::Kind::play};
    uint32_t from = 0;
    if (!stimulus.U32(at) || !stimulus.U32(count) || !stimulus.U32(from) ||
        !samples.Start(at, count, play.run))
        return BrokenTable();
    play.value = from;
    return Control(play);
}

// The expected frame is compared as it is read, and the name copied from the table into the
// line: neither is held in RAM.
Board::Outcome Board::Match() {
    const uint8_t* shown = ShownFrame().lcd;
    LcdComparison comparison;
    for (int i = 0; i < LCD_BYTES; ++i) {
        uint8_t expected = 0;
        if (!stimulus.Byte(expected)) return BrokenTable();
        comparison.Add(shown[i], expected);
    }
    uint16_t nameLength = 0;
    if (!stimulus.U16(nameLength)) return BrokenTable();
    const LcdDifference& difference = comparison.Result();
    if (difference.pixels == 0) return stimulus.Skip(nameLength) ? Outcome::next : BrokenTable();
    err.Write("line ");
    err.Number(line);
    err.Write(": ");
    err.Write(LCD_DIFFERENCE_LEAD);
    if (!stimulus.CopyTo(err, nameLength)) return BrokenTable();
    char tail[LCD_DIFFERENCE_TAIL_ROOM];
    LcdDifferenceTail(difference, tail);
    err.Write(tail);
    err.Write("\n");
    status = BOARD_EXPECT_FAILED;
    finished = true;
    return Outcome::stop;
}

// The memory is attached as at program start: the saved counters, code and log load at once.
Board::Outcome Board::Memory() {
    MemoryImage record;
    uint8_t length = 0;
    char path[MEMORY_PATH_MAX];
    if (!stimulus.Bytes(reinterpret_cast<char*>(record.bytes), MEMORY_BYTES) ||
        !stimulus.Byte(length) || length >= MEMORY_PATH_MAX || !stimulus.Bytes(path, length))
        return BrokenTable();
    path[length] = '\0';
    memoryBack = semihosting::Open(path, semihosting::Mode::writeBinary);
    if (memoryBack < 0) {
        err.Write("tq5-firmware: cannot hand the memory back to ");
        err.Write(path);
        err.Write("\n");
        status = BOARD_FAILED;
        finished = true;
        return Outcome::stop;
    }
    memory.StartFrom(record);
    AttachMemory(&memory);
    return Outcome::next;
}

void Board::HandMemoryBack() {
    if (memoryBack < 0) return;
    if (semihosting::Write(memoryBack, memory.Image().bytes, MEMORY_BYTES)) return;
    err.Write("tq5-firmware: the memory cannot be handed back\n");
    status = BOARD_FAILED;
}
