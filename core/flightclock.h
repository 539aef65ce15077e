// Flight detection, the flight timer and the landing countdown, advanced once per instrument second.
#pragma once

void AdvanceFlightClock();
void StartFlight();
void EndFlight();
