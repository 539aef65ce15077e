// The keyboard's keys for the face, one table for the window and the page: the arrow keys as the
// face's arrows show (Left and Right turn the knob, Up is F1, Down is F2), Enter and Space push
// the knob. Each delivers its key into the one-key mailbox, as a click on its control does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/screen.h"
#include "engine/controls.h"

struct FaceKey {
    const char* code;  // the key as browsers name it (KeyboardEvent.key)
    const char* name;  // the key as the tooltips and the guide name it
    uint8_t key;       // the instrument's key it delivers
};

constexpr FaceKey FACE_KEYS[] = {
    {"ArrowLeft", "Left arrow", keyAntiClockwise},
    {"ArrowRight", "Right arrow", keyClockwise},
    {"ArrowUp", "Up arrow", keyF1},
    {"ArrowDown", "Down arrow", keyF2},
    {"Enter", "Enter", keyPush},
    {" ", "Space", keyPush},
};

// The instrument's key the keyboard's key `code` delivers; keyNone for a key the face ignores.
constexpr uint8_t FaceKeyOf(std::string_view code) {
    for (const FaceKey& k : FACE_KEYS)
        if (code == k.code) return k.key;
    return keyNone;
}

// Every control that delivers a key can be worked from the keyboard.
constexpr bool EveryKeyHasAKeyboardKey() {
    for (const ControlPlace& place : CONTROLS) {
        if (place.key == keyNone) continue;
        bool found = false;
        for (const FaceKey& k : FACE_KEYS) found = found || k.key == place.key;
        if (!found) return false;
    }
    return true;
}
static_assert(EveryKeyHasAKeyboardKey(), "a key control no keyboard key reaches");

// A control's tooltip as it shows: its text from the controls' table, and for a control that
// delivers a key, the keyboard keys that deliver it ("; key: Up arrow", "; keys: Enter, Space").
// "" for a control without one.
constexpr std::size_t CONTROL_HINT_SIZE = 192;
void ControlHintText(const ControlPlace& place, char (&text)[CONTROL_HINT_SIZE]);
