// The flight clock: detection, then the landing countdown, then the flight timer, in that order.
#include "core/flightclock.h"

#include "core/hooks.h"
#include "core/state.h"

namespace {

void AdvanceFlightTimer() {
    if (++State.FlightSeconds < SECONDS_PER_MINUTE) return;
    State.FlightSeconds = 0;
    ++State.FlightMinutes;
    // Before the hour carry, so at a full hour the record sees FlightMinutes 60. The flight becomes
    // valid only after its first record, which thereby sees FlightValid 0 and opens a new entry
    // of the flight log; every later record of the same flight sees 1 and rewrites that entry.
    StoreFlightRecord();
    State.FlightValid = 1;
    if (State.FlightMinutes >= MINUTES_PER_HOUR) {
        State.FlightMinutes = 0;
        if (++State.FlightHours > FLIGHT_HOURS_MAX) State.FlightHours = 0;
    }
}

}  // namespace

// A new flight owes nothing to a landing countdown left over from before it: started by hand
// after a run-up, it ends by itself only once the engine has been at take-off RPM and dropped
// below it again. Detection sets the countdown to LANDING_SECONDS right after.
void StartFlight() {
    State.FlightValid = 0;
    State.InFlight = 1;
    State.FlightSeconds = 0;
    State.FlightMinutes = 0;
    State.FlightHours = 0;
    State.LandingCountdown = 0;
}

// The counters keep the last flight's time for the main display until the next start.
void EndFlight() {
    if (State.FlightValid != 0) StoreFlightRecord();
    State.InFlight = 0;
}

void AdvanceFlightClock() {
    if (State.Rpm >= State.TakeoffRpm) {
        if (State.InFlight == 0 && State.FlightAutoDetect == 1) StartFlight();
        State.LandingCountdown = LANDING_SECONDS;  // also in manual mode and on the ground
    } else if (State.InFlight == 1 && State.LandingCountdown > 0) {
        if (--State.LandingCountdown == 0) EndFlight();
    }
    if (State.InFlight == 1) AdvanceFlightTimer();
}
