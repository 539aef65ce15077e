// Flight detection, flight timer and landing countdown, advanced once per instrument second.
#pragma once

void AdvanceFlightClock();
void StartFlight();
void EndFlight();
