// The flight log's storage: 24 entries in memory, the most recent flight first.
#pragma once

// The storage step of StoreFlightRecord: the running flight's time, as the main display shows it,
// goes into entry 1. A flight's first record (FlightValid still 0) moves the older flights down one
// entry and drops the 24th; its later records, the one at its end too, rewrite entry 1.
void RecordRunningFlight();

// Every entry empty, as at program start.
void EmptyFlightLog();
