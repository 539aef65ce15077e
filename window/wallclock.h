// The window's wall clock: the steady clock, which no change of the system time moves.
#pragma once
#include <chrono>

inline std::chrono::milliseconds WallNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
