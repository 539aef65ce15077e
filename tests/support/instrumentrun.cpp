// The instrument stepped for tests.
#include "tests/support/instrumentrun.h"

#include "core/fields.h"
#include "engine/readout.h"

// Each state field, then each front-end name, as name=value lines, then the shown frame's raw LCD
// bytes and its lit/unlit colours, so two snapshots are equal only when all of these agree.
std::string InstrumentSnapshot() {
    std::string text;
    char value[READOUT_TEXT_MAX];
    for (const StateField& field : StateFields()) {
        ReadoutText(field.name, value);
        text += std::string(field.name) + "=" + value + "\n";
    }
    for (std::string_view name : FRONT_END_NAMES) {
        ReadoutText(name, value);
        text += std::string(name) + "=" + value + "\n";
    }
    const Frame frame = ShownFrame();
    text.append(reinterpret_cast<const char*>(frame.lcd), LCD_BYTES);
    text += std::to_string(frame.colours.lit) + "/" + std::to_string(frame.colours.unlit);
    return text;
}

void PowerOnWithoutTicks() {
    PowerOn();
    // RunNext is handed the time it asks for next, so splash frames follow one another with no
    // wait until the phase leaves splash.
    for (Next next = RunNext({}); next.phase == Phase::splash;) next = RunNext(next.at);
}

InstrumentRun::InstrumentRun() {
    ResetProgram();
}

void InstrumentRun::PowerOnToLoop() {
    runner.On();
    runner.FinishSplash();
}

bool InstrumentRun::After(Moment moment) {
    switch (moment) {
    case Moment::step:
        ++steps;
        break;
    case Moment::splashFrame:
        ++splashFrames;
        break;
    case Moment::cycle:
        ++cycles;
        break;
    }
    // Steps record no picture; only splash frames and cycles append to shown and shownAt, so the
    // two vectors keep the same length.
    if (moment != Moment::step) {
        shown.emplace_back(LcdBuffer, LcdBuffer + LCD_BYTES);
        shownAt.push_back(runner.Now());
    }
    // With no onEvent set, the run always goes on.
    return !onEvent || onEvent(moment);
}
