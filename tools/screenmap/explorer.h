// The screen map found by behaviour: from power-on, every key on every screen in every state the
// keys reach, run by the same power cycle and main loop as the window.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "lcd/lcd.h"

// Screens are given by their place in the registry (AllScreens()), keys by their place in
// KEY_NAMES, so that everything sorts in the registry's order.
struct Transition {
    uint8_t from;
    uint8_t key;
    uint8_t to;
    auto operator<=>(const Transition&) const = default;
};

struct Picture {
    uint8_t lcd[LCD_BYTES];
};

struct ScreenMap {
    std::set<Transition> transitions;
    std::map<uint8_t, Picture> pictures;  // each reached screen as it was first drawn
    uint64_t states = 0;                  // distinct states tried with every key
};

// Runs the exploration; it powers the instrument on and off and leaves it off.
ScreenMap ExploreScreens();
