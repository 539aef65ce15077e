// Flight detection, flight timer and landing countdown, advanced once per instrument second.
#pragma once
#include <cstdint>

// Seconds below take-off RPM before a detected flight ends.
constexpr uint8_t LANDING_SECONDS = 30;

void AdvanceFlightClock();
void StartFlight();
void EndFlight();
