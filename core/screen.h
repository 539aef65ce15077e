// Screens and key codes: a screen is a plain routine that draws its picture, then consumes one key.
// They live with the state record, which holds the screen fields and the key mailbox.
#pragma once
#include <cstdint>

using Screen = void (*)();

// Every key press, taken or dropped, restarts this many instrument seconds before the idle return.
constexpr uint8_t IDLE_SECONDS = 30;

enum Key : uint8_t {
    keyNone = 0,
    keyPush = 1,
    keyClockwise = 2,
    keyAntiClockwise = 3,
    keyF1 = 4,
    keyF2 = 5,
};
