// The exploration: a window whose event pump, between two main-loop cycles, puts the instrument
// back into a state the keys have already reached and presses the next key on it.
#include "tools/screenmap/explorer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <iterator>

#include "core/state.h"
#include "script/keynames.h"
#include "engine/instrument.h"
#include "engine/virtualclock.h"
#include "ui/screens.h"

namespace {

constexpr uint8_t KEY_COUNT = std::size(KEY_NAMES);

// Where the exploration starts: the first cycle after power-on with the engine stopped, and the
// same instrument after the engine has run above the alarm RPM long enough to raise the alarm and
// start a flight. No time passes while the keys are tried.
struct Start {
    uint32_t slider;
    uint32_t steps;  // 100 ms steps of the timers with the slider there, a cycle after each
};
constexpr Start STARTS[] = {
    {1, 0}, {2500, 30},  // 50000 RPM at 6.00 pulses per revolution; 3 s holds an instrument second
};

uint8_t RegistryIndex(Screen screen) {
    return static_cast<uint8_t>(ScreenIndex(screen));
}

// What decides where a key leads: the screen fields, the shared selection and edit flag, and the
// modes the screens branch on. Values that keys only change (thresholds, contrast, times, the
// digits themselves) are left out, so that every screen is tried in every mode without trying
// every value; the digits count only as all zero or not, which is enough to type a code that
// matches and one that does not.
struct Fingerprint {
    uint8_t screen, returnScreen, cursor, editing, digitsTyped;
    uint8_t inFlight, flightAutoDetect, codeSet, newCodeSet, alarmActive, alarmAcknowledged;
    auto operator<=>(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(const InstrumentState& s) {
    const bool typed = std::any_of(std::begin(s.EditDigits), std::end(s.EditDigits),
                                   [](uint8_t digit) { return digit != 0; });
    return {RegistryIndex(s.CurrentScreen),
            RegistryIndex(s.ReturnScreen),
            s.Cursor,
            s.Editing,
            typed,
            s.InFlight,
            s.FlightAutoDetect,
            s.HobbsCode != 0,
            s.NewCode != 0,
            s.AlarmActive,
            s.AlarmAcknowledged};
}

class Explorer : public WindowSeam {
public:
    Explorer() { AttachFrontEnd(this); }
    ~Explorer() override {
        if (ShellWindow == this) AttachFrontEnd(nullptr);
    }
    Explorer(const Explorer&) = delete;
    Explorer& operator=(const Explorer&) = delete;

    ScreenMap map;

    uint32_t SliderPosition() override { return slider; }
    bool KeyFastChecked() override { return false; }
    void HideLcdImage() override {}
    void ShowLcdImage() override {}
    void PresentLcd() override {}
    // The splash's pacing passes on a clock of its own, with no timer ticking: power-on leads
    // to the same instrument whatever the splash took.
    std::chrono::nanoseconds MonotonicNow() override { return now; }
    void WaitForEvents(std::chrono::nanoseconds deadline) override {
        now = std::max(now, deadline);
    }
    void MainLoopStarting() override { looping = true; }
    void PumpMessages() override {
        if (looping) AfterCycle();
    }

private:
    void AfterCycle();
    void RecordKey();
    bool PressNextKey();
    bool BeginStart();
    void Reached(const InstrumentState& s) {
        if (seen.insert(FingerprintOf(s)).second) frontier.push_back(s);
    }

    uint32_t slider = STARTS[0].slider;
    std::chrono::nanoseconds now{0};
    bool looping = false;
    bool begun = false;
    InstrumentState powerOn{};  // the state after the first cycle of the main loop
    std::size_t nextStart = 0;
    uint32_t stepsLeft = 0;
    VirtualClock clock;  // the timers' steps while a start runs the engine

    std::set<Fingerprint> seen;
    std::deque<InstrumentState> frontier;
    InstrumentState trying{};  // the state whose keys are being pressed
    uint8_t nextKey = KEY_COUNT;
    bool keyPressed = false;  // the cycle that just ran took a key pressed on `trying`
};

void Explorer::AfterCycle() {
    if (!begun) {
        begun = true;
        powerOn = State;
    } else if (keyPressed) {
        RecordKey();
    } else if (stepsLeft > 0) {
        if (--stepsLeft > 0) return clock.Step();
        Reached(State);
    }
    for (;;) {
        if (PressNextKey()) return;
        if (nextStart == std::size(STARTS)) return PowerOff();
        if (BeginStart()) return;
    }
}

// The screen drew its picture before it took the key: the picture is the state's own.
void Explorer::RecordKey() {
    keyPressed = false;
    const uint8_t from = RegistryIndex(trying.CurrentScreen);
    if (!map.pictures.contains(from)) std::copy_n(LcdBuffer, LCD_BYTES, map.pictures[from].lcd);
    map.transitions.insert(
        {from, static_cast<uint8_t>(nextKey - 1), RegistryIndex(State.CurrentScreen)});
    Reached(State);
}

bool Explorer::PressNextKey() {
    if (nextKey == KEY_COUNT) {
        if (frontier.empty()) return false;
        trying = frontier.front();
        frontier.pop_front();
        nextKey = 0;
        ++map.states;
    }
    State = trying;
    PressKey(KEY_NAMES[nextKey++].code);
    keyPressed = true;
    return true;
}

// True when the start needs cycles with time passing before its keys are tried.
bool Explorer::BeginStart() {
    const Start& start = STARTS[nextStart++];
    State = powerOn;
    slider = start.slider;
    stepsLeft = start.steps;
    if (stepsLeft == 0) {
        Reached(State);
        return false;
    }
    clock.Step();
    return true;
}

}  // namespace

ScreenMap ExploreScreens() {
    ResetProgram();
    Explorer explorer;
    PowerOn();
    return std::move(explorer.map);
}
