// The instrument stepped for tests.
#include "tests/support/instrumentrun.h"

void PowerOnWithoutTicks() {
    PowerOn();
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
    if (moment != Moment::step) {
        shown.emplace_back(LcdBuffer, LcdBuffer + LCD_BYTES);
        shownAt.push_back(runner.Now());
    }
    return !onEvent || onEvent(moment);
}
