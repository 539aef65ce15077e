// The face and its controls as every front end lays them out: one table for the window, the page
// and the face generator. Each control has its place in the form (the window's client area), the
// caption it shows, the tooltip that names it, and the key it delivers. The window maps these
// roles to its designer names in one table of its own; the page's element ids are the roles.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/screen.h"
#include "lcd/numbertext.h"

enum class Control : uint8_t {
    face,     // the face picture
    caption,  // the slider's caption: its position
    lamp,     // the alarm lamp over the face's red LED
    f1,       // hot spot over F1
    knob,     // hot spot over the knob: pushing it
    f2,       // hot spot over F2
    pulses,   // the slider's label
    on,
    off,
    slider,   // the engine sensor: pulses per 500 ms
    status,   // the status bar
    panel,    // the LCD panel's bevel
    lcd,      // the LCD picture, inside the panel
    keyFast,
    cw,       // turning the knob clockwise
    ccw,      // and anticlockwise
    // The row of a recorded run's controls, under the others.
    runs,     // the run to play: none, a bundled one, or the file last opened
    runFile,  // a run file of the user's own
    play,     // play or pause the run
    speed,    // the time speed (timespeed.h)
    seek,     // where the run is, to drag
    runTime,  // the run's time played over its length
    // The RPM the slider gives, to read or type, with a pulse less or more at a tap.
    rpmLabel,  // the field's caption
    rpm,       // the field: RPM at the engine sensor's 6.00 pulses per revolution
    minus,     // one pulse less, repeating while held
    plus,      // one pulse more, repeating while held
    // The instrument's memory between runs, and the session saved as a script.
    memory,        // keep the memory between runs, from the next program start
    forget,        // forget the memory: the instrument back to its factory state
    save,          // save the session so far as a script and the picture it matches
    newRecording,  // the session's recording starts again from here
};

struct ControlRect {
    int16_t x, y, width, height;
    constexpr int16_t CentreX2() const { return static_cast<int16_t>(2 * x + width); }
    constexpr int16_t CentreY2() const { return static_cast<int16_t>(2 * y + height); }
};

struct ControlPlace {
    Control control;
    const char* id;       // the page's element id, the role in one word
    ControlRect rect;     // in the form; the LCD's within the panel
    const char* caption;  // nullptr: none
    const char* hint;     // the tooltip; nullptr: none, or written as it shows (the slider's)
    uint8_t key;          // the key it delivers; keyNone for none
};

// The window's client size: the face and its controls, the row of a run's controls under them, and
// the status bar at the foot.
constexpr int16_t FORM_WIDTH = 621;
constexpr int16_t FORM_HEIGHT = 435;

constexpr const char* LCD_HINT = "The instrument's LCD, 114 x 64 pixels at twice its size";
constexpr const char* FACE_HINT =
    "The instrument's face. With it in focus, Left and Right arrow turn the knob, Up arrow is F1, "
    "Down arrow is F2, Enter and Space push the knob";
constexpr const char* RPM_HINT =
    "The engine's RPM at the sensor's 6.00 pulses per revolution, the slider's pulses x 20: type "
    "one and press Enter. Up and Down arrow: 1 pulse; Page Up and Page Down: 100";

// Back to front, as the window stacks them.
constexpr ControlPlace CONTROLS[] = {
    {Control::face, "face", {0, 0, 310, 310}, nullptr, FACE_HINT, keyNone},
    {Control::caption, "caption", {385, 16, 6, 13}, nullptr, nullptr, keyNone},
    {Control::lamp, "lamp", {144, 16, 24, 24}, nullptr, "Alarm output", keyNone},
    {Control::f1, "f1", {66, 235, 49, 49}, nullptr, "F1 (up)", keyF1},
    {Control::knob, "knob", {131, 247, 49, 49}, nullptr,
     "Push knob (turn it with the mouse wheel)", keyPush},
    {Control::f2, "f2", {195, 234, 49, 49}, nullptr, "F2 (down)", keyF2},
    {Control::pulses, "pulses", {344, 16, 31, 13}, "Pulses", nullptr, keyNone},
    {Control::on, "on", {24, 328, 129, 49}, "ON",
     "Power the instrument on (loads the factory settings)", keyNone},
    {Control::off, "off", {176, 328, 137, 49}, "OFF", "Power the instrument off", keyNone},
    {Control::slider, "slider", {416, 8, 201, 33}, nullptr, nullptr, keyNone},
    {Control::status, "status", {0, 416, 621, 19}, nullptr, nullptr, keyNone},
    {Control::panel, "panel", {39, 92, 231, 135}, nullptr, LCD_HINT, keyNone},
    {Control::lcd, "lcd", {1, 1, 229, 133}, nullptr, LCD_HINT, keyNone},
    {Control::keyFast, "keyfast", {344, 48, 97, 17}, "KeyFast",
     "Ten times the step on the pulses-per-revolution line of RPM SETUP (PUL/REV: 0.10 "
     "instead of 0.01)",
     keyNone},
    {Control::cw, "cw", {1, 284, 61, 25}, "Clockwise", "Turn the knob clockwise", keyClockwise},
    {Control::ccw, "ccw", {236, 285, 75, 25}, "AntiClockwise", "Turn the knob anticlockwise",
     keyAntiClockwise},
    {Control::runs, "runs", {8, 388, 118, 23}, "No run",
     "A recorded engine run to play on the slider: one that comes with the simulator, or the "
     "file last opened",
     keyNone},
    {Control::runFile, "runfile", {130, 388, 60, 23}, "Open...",
     "Play a run file of your own: CSV, a header time,rpm or time,pulses, then one sample a line",
     keyNone},
    {Control::play, "play", {194, 388, 60, 23}, "Play", "Play or pause the run", keyNone},
    {Control::speed, "speed", {258, 388, 60, 23}, nullptr,
     "How fast the instrument's time runs: paused, as the clock, or 2, 10 or 60 times as fast",
     keyNone},
    {Control::seek, "seek", {324, 388, 186, 23}, nullptr,
     "Where the run is: drag to play it from another moment", keyNone},
    {Control::runTime, "runtime", {516, 393, 100, 13}, nullptr,
     "The run's time played, and its length", keyNone},
    {Control::rpmLabel, "rpmlabel", {344, 81, 60, 13}, "Engine RPM", RPM_HINT, keyNone},
    {Control::minus, "minus", {416, 76, 25, 23}, "\u2212", "One pulse less (hold to repeat)",
     keyNone},
    {Control::rpm, "rpm", {445, 76, 72, 23}, nullptr, RPM_HINT, keyNone},
    {Control::plus, "plus", {521, 76, 25, 23}, "+", "One pulse more (hold to repeat)", keyNone},
    {Control::memory, "memory", {330, 300, 287, 17}, "Keep the instrument's memory between runs",
     "The Hobbs and maintenance times, the Hobbs code, the flight log and the settings kept from "
     "one run of the program to the next (from the next start)",
     keyNone},
    {Control::forget, "forget", {330, 321, 140, 23}, "Forget the memory...",
     "Removes the kept memory and puts the instrument back in its factory state", keyNone},
    {Control::save, "save", {330, 356, 140, 23}, "Save session as script...",
     "Everything done since the recording started, as a tq5-script script, with the picture of "
     "the LCD it ends on (Ctrl+S)",
     keyNone},
    {Control::newRecording, "newrecording", {476, 356, 140, 23}, "New recording",
     "The recording starts again from the instrument as it is now", keyNone},
};

// The play button's caption while the run plays.
constexpr const char* PAUSE_CAPTION = "Pause";

constexpr const ControlPlace& PlaceOf(Control control) {
    for (const ControlPlace& place : CONTROLS)
        if (place.control == control) return place;
    return CONTROLS[0];  // every control has its row: see the check below
}

constexpr bool EveryControlHasItsRow() {
    for (uint8_t c = 0; c <= static_cast<uint8_t>(Control::newRecording); ++c) {
        bool found = false;
        for (const ControlPlace& place : CONTROLS) found = found || place.control == Control{c};
        if (!found) return false;
    }
    return true;
}
static_assert(EveryControlHasItsRow(), "a control without its place");

// The mouse wheel over the knob turns it: whole wheel steps become turns, towards the user
// clockwise and away anticlockwise. High-resolution wheels and touchpads send many small deltas;
// they add up here until they make a whole step. A change of direction, or the pointer leaving
// the knob, starts afresh.
class KnobWheel {
public:
    // One step of a common wheel: 15 degrees, in the eighths of a degree wheels count in.
    static constexpr int STEP = 120;

    // A delta in eighths of a degree, positive away from the user: the turns it completes,
    // positive anticlockwise and negative clockwise.
    int Add(int delta) {
        if ((delta > 0 && pending < 0) || (delta < 0 && pending > 0)) pending = 0;
        pending += delta;
        const int turns = pending / STEP;
        pending -= turns * STEP;
        return turns;
    }
    void Leave() { pending = 0; }

private:
    int pending = 0;
};

// The slider's tooltip: what it stands for, and the RPM its position 2250 gives at these pulses
// per revolution (the factory's while the setting still holds its program-start 0), as the
// instrument's count makes it. Written into `text`.
constexpr uint32_t SLIDER_HINT_PULSES = 2250;
constexpr std::size_t SLIDER_HINT_SIZE = 192;
void SliderHintText(uint32_t pulsesPerRev100, char (&text)[SLIDER_HINT_SIZE]);
