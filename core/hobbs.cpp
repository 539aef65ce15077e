// Engine time at or above HobbsRpm; each Hobbs minute also counts maintenance down and is stored.
#include "core/hobbs.h"

#include "core/hooks.h"
#include "core/state.h"

namespace {

void CountMaintenanceDown() {
    if (State.MaintHours == 0 && State.MaintMinutes == 0) return;  // rests at 0:00
    if (State.MaintMinutes > 0) {
        --State.MaintMinutes;
    } else {
        State.MaintMinutes = MINUTES_PER_HOUR - 1;
        --State.MaintHours;
    }
}

}  // namespace

void AdvanceHobbsClock() {
    if (State.Rpm < State.HobbsRpm) return;
    if (++State.HobbsSeconds < SECONDS_PER_MINUTE) return;
    State.HobbsSeconds = 0;
    // At least an hour, not exactly: a minute count past its range still carries into the hours.
    if (++State.HobbsMinutes >= MINUTES_PER_HOUR) {
        State.HobbsMinutes = 0;
        if (State.HobbsHours < HOBBS_HOURS_LIMIT) ++State.HobbsHours;
    }
    CountMaintenanceDown();
    StoreHobbs();
}
