// Which way each key moves or changes: one rule for every screen but the main display.
#pragma once
#include <cstdint>

#include "core/screen.h"

// A key code the handlers can produce; any other non-zero code is consumed without effect.
constexpr bool IsKnownKey(uint8_t key) {
    return key >= keyPush && key <= keyF2;
}

// The four turning and arrow keys, the ones that change a value being edited.
constexpr bool IsTurnOrArrowKey(uint8_t key) {
    return key >= keyClockwise && key <= keyF2;
}

// F1 is the up arrow and the knob's clockwise turn raises a value.
constexpr bool IsIncreaseKey(uint8_t key) {
    return key == keyClockwise || key == keyF1;
}
constexpr bool IsDecreaseKey(uint8_t key) {
    return key == keyAntiClockwise || key == keyF2;
}

// The list runs downwards, so the clockwise turn and the down arrow F2 go to the next line.
constexpr bool IsNextLineKey(uint8_t key) {
    return key == keyClockwise || key == keyF2;
}
constexpr bool IsPreviousLineKey(uint8_t key) {
    return key == keyAntiClockwise || key == keyF1;
}
