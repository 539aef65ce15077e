// Engine time at or above HobbsRpm; each Hobbs minute also counts maintenance down and is stored.
#include "core/hobbs.h"

#include "core/hooks.h"
#include "core/state.h"

namespace {

constexpr uint32_t HOBBS_HOURS_LIMIT = 10000;

void CountMaintenanceDown() {
    if (State.MaintHours == 0 && State.MaintMinutes == 0) return;  // rests at 0:00
    if (State.MaintMinutes > 0) {
        --State.MaintMinutes;
    } else {
        State.MaintMinutes = 59;
        --State.MaintHours;
    }
}

}  // namespace

void AdvanceHobbsClock() {
    if (State.Rpm < State.HobbsRpm) return;
    if (++State.HobbsSeconds < 60) return;
    State.HobbsSeconds = 0;
    // At least 60, not exactly: a minute count past its range still carries into the hours.
    if (++State.HobbsMinutes >= 60) {
        State.HobbsMinutes = 0;
        if (State.HobbsHours < HOBBS_HOURS_LIMIT) ++State.HobbsHours;
    }
    CountMaintenanceDown();
    StoreHobbs();
}
