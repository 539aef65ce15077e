// The session's lines are written from what the runner told, in its order; the rules that make
// the script play back exactly are in recording.h.
#include "engine/recording.h"

#include "core/fields.h"
#include "core/settings.h"
#include "core/state.h"
#include "engine/lcdpanel.h"
#include "engine/readout.h"

namespace {

// A wait as people write it: 300ms, 12.3s, 2m.
std::string Duration(uint64_t steps) {
    const uint64_t ms = steps * static_cast<uint64_t>(Runner::STEP.count());
    if (ms < 1000) return std::to_string(ms) + "ms";
    if (ms % 60000 == 0) return std::to_string(ms / 60000) + "m";
    const std::string tenths = ms % 1000 == 0 ? "" : "." + std::to_string(ms % 1000 / 100);
    return std::to_string(ms / 1000) + tenths + "s";
}

const char* KEY_WORDS[] = {"", "push", "cw", "ccw", "f1", "f2"};

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? '\'' : c;
    return out + "\"";
}

// The lines as they are written, with what is pending merged.
class Writer {
public:
    std::string text;

    void Line(const std::string& line) {
        Flush();
        text += line + "\n";
    }
    void Step() { Steps(1); }
    void Steps(uint64_t count) {
        if (phase != Phase::splash) steps += count;
    }
    void Frame() { ++frames; }
    void SplashEnd() {
        ++frames;
        ended = true;
        phase = Phase::loop;
    }
    void Cycles(uint64_t count) {
        if (count == 0) return;
        Flush();
        text += "cycle" + (count > 1 ? " " + std::to_string(count) : std::string()) + "\n";
    }
    void On() {
        Flush();
        phase = Phase::splash;
        onPending = true;
        frames = 0;
        ended = false;
    }
    void Off() {
        Line("off");
        if (phase == Phase::loop) phase = Phase::off;  // during the splash it is forgotten
    }
    Phase Now() const { return phase; }

    void Flush() {
        if (steps > 0) text += "wait " + Duration(steps) + "\n";
        steps = 0;
        if (onPending) {
            onPending = false;
            text += ended ? "on\n" : "on " + std::to_string(frames) + "\n";
        } else if (frames > 0) {
            text += "frames " + std::to_string(frames) + "\n";
        }
        frames = 0;
        ended = false;
    }

private:
    Phase phase = Phase::off;
    uint64_t steps = 0;
    uint64_t frames = 0;
    bool onPending = false;
    bool ended = false;
};

}  // namespace

bool FitsInScriptLine(std::string_view name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"') return false;
    }
    return true;
}

void SessionRecording::Controlled(Control control, uint64_t value, const char* name) {
    entries.push_back({Item::control, control, value, name ? name : "", false});
}
void SessionRecording::Stepped() {
    FoldPlainStep();
    entries.push_back({Item::step, Control::on, 0, {}, false});
}

// A step whose cycles changed the state record at most once is written as its share of a wait
// alone, whatever the phase: only the count of such steps in a row matters.
void SessionRecording::FoldPlainStep() {
    std::size_t at = entries.size();
    uint64_t changed = 0;
    while (at > 0 && entries[at - 1].item == Item::cycle)
        if (entries[--at].changed) ++changed;
    if (at == 0 || entries[at - 1].item != Item::step || changed > 1) return;
    entries.resize(at - 1);
    if (!entries.empty() && entries.back().item == Item::steps)
        ++entries.back().value;
    else
        entries.push_back({Item::steps, Control::on, 1, {}, false});
}
void SessionRecording::SplashFrame() {
    entries.push_back({Item::frame, Control::on, 0, {}, false});
}
void SessionRecording::SplashEnded() {
    entries.push_back({Item::splashEnd, Control::on, 0, {}, false});
}
void SessionRecording::Cycled(bool changed) {
    entries.push_back({Item::cycle, Control::on, 0, {}, changed});
}
void SessionRecording::Merged(uint64_t steps) {
    Note(std::to_string(steps) + " steps merged away here: the front end was held up, and the "
                                 "script does not have them");
}
void SessionRecording::Note(const std::string& text) {
    entries.push_back({Item::note, Control::on, 0, text, false});
}

std::string SessionRecording::Script() const {
    Writer out;
    out.text = preamble;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The cycles that follow this entry, and how many of them changed the state record.
        uint64_t cycles = 0;
        uint64_t changed = 0;
        for (std::size_t j = i + 1; j < entries.size() && entries[j].item == Item::cycle; ++j) {
            ++cycles;
            if (entries[j].changed) ++changed;
        }
        switch (e.item) {
        case Item::cycle:
            continue;  // counted with what they follow
        case Item::note:
            out.Line("# " + e.text);
            break;
        case Item::frame:
            out.Frame();
            break;
        case Item::splashEnd:
            out.SplashEnd();
            out.Cycles(cycles);
            break;
        case Item::steps:
            out.Steps(e.value);
            break;
        case Item::step:
            out.Step();
            // A wait runs one cycle after each step; any more that changed something follow it.
            if (out.Now() == Phase::loop && changed > 1) out.Cycles(changed - 1);
            break;
        case Item::control:
            switch (e.control) {
            case Control::on:
                out.On();
                break;
            case Control::off:
                out.Off();
                break;
            case Control::key:
                out.Line(std::string("key ") + KEY_WORDS[e.value]);
                break;
            case Control::slider:
                out.Line("slider " + std::to_string(e.value));
                break;
            case Control::keyFast:
                out.Line(e.value ? "keyfast on" : "keyfast off");
                break;
            case Control::play:
                out.Line("play " + Quoted(e.text) +
                         (e.value > 0 ? " " + Duration(e.value / Runner::STEP.count()) : ""));
                break;
            case Control::pauseRun:
                out.Line("pause");
                break;
            case Control::resumeRun:
                out.Line("resume");
                break;
            case Control::stopRun:
                out.Line("stop");
                break;
            }
            if (out.Now() != Phase::splash) out.Cycles(cycles);
            break;
        }
        i += cycles;
    }
    out.Flush();
    return out.text;
}

// The screen and the fields a user looks at, as they are, then the picture of the frame. The idle
// seconds are among them: a key a step earlier or later can cross a second and move the idle
// return, which the picture does not yet show.
std::string SessionRecording::Ending(const std::string& picture) {
    std::string lines = "# As it was when the session was saved.\n";
    char value[READOUT_TEXT_MAX];
    for (const char* name :
         {"Power",        "CurrentScreen",   "Cursor",        "Editing",        "IdleSeconds",
          "Lamp",         "Label13",         "Rpm",           "MaxRpm",         "AlarmActive",
          "InFlight",     "FlightHours",     "FlightMinutes", "FlightSeconds",  "HobbsHours",
          "HobbsMinutes", "MaintHours",      "MaintMinutes",  "FlightLogHours", "FlightLogMinutes",
          "AlarmRpm",     "PulsesPerRev100", "Contrast",      "Backlight"}) {
        ReadoutText(name, value);
        lines += "expect " + std::string(name) + " " + value + "\n";
    }
    return lines + "match " + Quoted(picture) + "\n";
}

void SessionRecording::StartFromProgramStart() {
    entries.clear();
    preamble.clear();
}

// The instrument as it is now: the pulse windows' phase first (the steps' count to five), "ON"
// when it runs, every field `set` can write, the controls, and a cycle that draws the frame.
bool SessionRecording::StartFromHere(std::string& why, uint64_t stepsSoFar) {
    const Phase phase = PowerPhase();
    if (phase == Phase::splash) {
        why = "a recording cannot start during the splash";
        return false;
    }
    const bool lit = State.Backlight == 1 || phase == Phase::off;
    if (!(LcdPanelColours() == LcdColoursFor(FACTORY_CONTRAST, lit))) {
        why = "a recording cannot start while the LCD panel's contrast is not the factory's: a "
              "script has no way to set the panel";
        return false;
    }
    std::string lines = "# The instrument as it was when the recording started.\n";
    const uint64_t splashSteps = phase == Phase::loop ? 2000 / Runner::STEP.count() : 0;
    const uint64_t phaseSteps = (stepsSoFar + Runner::STEPS_PER_PULSE_WINDOW * 100 - splashSteps) %
                                Runner::STEPS_PER_PULSE_WINDOW;
    if (phaseSteps > 0) lines += "wait " + Duration(phaseSteps) + "\n";
    if (phase == Phase::loop) lines += "on\n";
    char value[READOUT_TEXT_MAX];
    for (const StateField& field : StateFields()) {
        ReadoutText(field.name, value);
        // A field still at its program-start 0 (no screen) is so in the script too; `set` would
        // refuse it.
        const std::string text = value;
        const bool programStart = text == "0" || text == "none";
        if (programStart && phase == Phase::off && field.range.zero != FieldZero::allowed) continue;
        lines += "set " + std::string(field.name) + " " + text + "\n";
    }
    lines += "slider " + std::to_string(SliderPosition()) + "\n";
    if (KeyFastChecked()) lines += "keyfast on\n";
    if (phase == Phase::loop) lines += "cycle\n";
    entries.clear();
    preamble = lines;
    return true;
}

bool SessionRecording::StartFromHere(std::string& why, const Runner& runner) {
    const Runner::RunState run = runner.RunStatus();
    if (run == Runner::RunState::playing || run == Runner::RunState::paused) {
        why = "a recording cannot start while a run plays or waits paused: stop it first (choose "
              "\"No run\")";
        return false;
    }
    return StartFromHere(why, runner.Steps());
}
