// The time speeds the real-time front ends offer: how many times as fast as the wall clock the
// instrument's time runs. One table for the window's list, the page's list (its build writes the
// options from it), the window's --speed and the page's ?speed=.
#pragma once
#include <cstdint>
#include <string_view>

struct TimeSpeed {
    uint32_t times;       // 0 stops the instrument's time: nothing ticks, the splash and a run wait
    const char* caption;  // UTF-8
};

constexpr TimeSpeed TIME_SPEEDS[] = {
    {0, "Pause"}, {1, "×1"}, {2, "×2"}, {10, "×10"}, {60, "×60"},
};

// Real time, as the window and the page start.
constexpr uint32_t TIME_SPEED_DEFAULT = 1;

constexpr bool IsTimeSpeed(uint32_t times) {
    for (const TimeSpeed& speed : TIME_SPEEDS)
        if (speed.times == times) return true;
    return false;
}
static_assert(IsTimeSpeed(TIME_SPEED_DEFAULT), "the default speed is one of the list");

// The speed written as plain decimal digits ("60"); false for anything that is not one of the list.
constexpr bool ReadTimeSpeed(std::string_view text, uint32_t& times) {
    if (text.empty() || text.size() > 3) return false;
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (!IsTimeSpeed(value)) return false;
    times = value;
    return true;
}
