// The ranges are those of the script driver's field table, which `set` also keeps to.
#include "randomuse/staterules.h"

#include "core/measurement.h"
#include "core/state.h"
#include "script/fields.h"
#include "engine/instrument.h"
#include "ui/screens.h"

StateRules::StateRules() : cycles(AllScreens().size(), 0) {}

bool StateRules::Holds(Moment moment, std::string& broken) {
    if (moment == Moment::cycle) {
        started = true;
        const std::size_t screen = ScreenIndex(State.CurrentScreen);
        if (screen < cycles.size()) ++cycles[screen];
    }
    if (!FieldsInRange(started, broken)) {
        rule = broken.substr(0, broken.find_first_of(" ["));
        what = broken;
        return false;
    }
    if (PowerCycleActive() && State.MaxRpm < State.Rpm) {
        broken = "MaxRpm is " + std::to_string(State.MaxRpm) + ", below Rpm " +
                 std::to_string(State.Rpm) + " while on";
        rule = "MaxRpm below Rpm";
        what = broken;
        return false;
    }
    // PUL/REV changes only on RPM SETUP, and every way off it (DONE, the idle return) and every
    // power-on work the period constant out afresh.
    if (started && State.CurrentScreen != ScreenRpmSetup &&
        State.PeriodConstant != PeriodConstantFor(State.PulsesPerRev100)) {
        broken = "PeriodConstant is " + std::to_string(State.PeriodConstant) + " for PUL/REV " +
                 std::to_string(State.PulsesPerRev100) + " off RPM SETUP";
        rule = "PeriodConstant stale";
        what = broken;
        return false;
    }
    return true;
}
