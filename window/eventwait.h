// Waiting for window events with a deadline on the monotonic clock: the paced splash's wait.
#pragma once
#include <chrono>

// The steady clock, which no change of the system time moves.
std::chrono::nanoseconds MonotonicNow();

// Handles the pending events; when none is pending, sleeps until the next one arrives or the
// deadline has come, whichever is first. Past the deadline it only handles what is pending.
void WaitForEvents(std::chrono::nanoseconds deadline);
