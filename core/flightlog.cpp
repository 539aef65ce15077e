// The in-memory flight log: one entry per flight, newest first, nothing written to disk.
#include "core/flightlog.h"

#include <algorithm>
#include <iterator>

#include "core/state.h"

namespace {

void MoveFlightsDown() {
    std::copy_backward(State.FlightLogHours, State.FlightLogHours + FLIGHT_LOG_ENTRIES - 1,
                       State.FlightLogHours + FLIGHT_LOG_ENTRIES);
    std::copy_backward(State.FlightLogMinutes, State.FlightLogMinutes + FLIGHT_LOG_ENTRIES - 1,
                       State.FlightLogMinutes + FLIGHT_LOG_ENTRIES);
}

}  // namespace

// At a full hour the record comes before the timer's hour carry, with FlightMinutes at 60: the
// entry takes the carried time, the next hour and 0 minutes, and 0 hours after 99 as the timer.
void RecordRunningFlight() {
    if (State.FlightValid == 0) MoveFlightsDown();
    unsigned hours = State.FlightHours + State.FlightMinutes / unsigned{MINUTES_PER_HOUR};
    if (hours > FLIGHT_HOURS_MAX) hours = 0;
    State.FlightLogHours[0] = static_cast<uint8_t>(hours);
    State.FlightLogMinutes[0] =
        static_cast<uint8_t>(State.FlightMinutes % unsigned{MINUTES_PER_HOUR});
}

void EmptyFlightLog() {
    std::fill(std::begin(State.FlightLogHours), std::end(State.FlightLogHours),
              FLIGHT_LOG_EMPTY_HOURS);
    std::fill(std::begin(State.FlightLogMinutes), std::end(State.FlightLogMinutes), uint8_t{0});
}
