// The exploration: the instrument put back into a state the keys have already reached, the next
// key pressed on it, and the cycle that takes the key run.
#include "tools/screenmap/explorer.h"

#include <algorithm>
#include <deque>
#include <iterator>

#include "core/state.h"
#include "script/keynames.h"
#include "engine/instrument.h"
#include "engine/runner.h"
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

// Breadth first over the states the keys reach: each is put back into the record, one key is
// pressed on it, and the one cycle that follows takes the key.
class Explorer {
public:
    ScreenMap Explore();

private:
    void Reached(const InstrumentState& s) {
        if (seen.insert(FingerprintOf(s)).second) frontier.push_back(s);
    }
    void TryKeys(const InstrumentState& state);

    // Each step of a start is followed by one cycle, as in a script.
    Runner runner{Pace::oneCycle};
    ScreenMap map;
    std::set<Fingerprint> seen;
    std::deque<InstrumentState> frontier;
};

// The screen drew its picture before it took the key: the picture is the state's own.
void Explorer::TryKeys(const InstrumentState& trying) {
    ++map.states;
    const uint8_t from = RegistryIndex(trying.CurrentScreen);
    for (uint8_t key = 0; key < KEY_COUNT; ++key) {
        State = trying;
        runner.Key(KEY_NAMES[key].code);
        runner.RunCycles(1);
        if (!map.pictures.contains(from)) std::copy_n(LcdBuffer, LCD_BYTES, map.pictures[from].lcd);
        map.transitions.insert({from, key, RegistryIndex(State.CurrentScreen)});
        Reached(State);
    }
}

// Each start begins from the state after the main loop's first cycle; keys are then tried on
// every state they reach, and the next start comes when none is left.
ScreenMap Explorer::Explore() {
    PowerOn();
    // The splash's frames follow each other on a clock of their own, with no timer ticking:
    // power-on leads to the same instrument whatever the splash took.
    for (Next next = RunNext({}); next.phase == Phase::splash;) next = RunNext(next.at);
    runner.RunCycles(1);
    const InstrumentState powerOn = State;
    for (const Start& start : STARTS) {
        State = powerOn;
        runner.Slider(start.slider);
        runner.AdvanceTo(runner.Now() + Runner::STEP * start.steps);
        Reached(State);
        while (!frontier.empty()) {
            const InstrumentState trying = frontier.front();
            frontier.pop_front();
            TryKeys(trying);
        }
    }
    runner.Off();
    return std::move(map);
}

}  // namespace

ScreenMap ExploreScreens() {
    ResetProgram();
    return Explorer().Explore();
}
