// The field-name table: each name with the record member or window value it reads, and the values
// the field may hold.
#include "script/fields.h"

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/state.h"
#include "script/helptext.h"
#include "script/hookcounts.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/suggest.h"
#include "shell/engine/pulseinput.h"
#include "shell/engine/timebase.h"
#include "shell/engine/window.h"
#include "ui/editors.h"
#include "ui/screens.h"

namespace {

enum class WindowValue : uint8_t { lamp, label13, power };

using Byte = uint8_t InstrumentState::*;
using Word = uint32_t InstrumentState::*;
using ScreenField = Screen InstrumentState::*;
using DigitsField = uint8_t (InstrumentState::*)[EDIT_DIGIT_COUNT];
using LogColumn = uint8_t (InstrumentState::*)[FLIGHT_LOG_ENTRIES];
using Source = std::variant<Byte, Word, ScreenField, DigitsField, LogColumn, WindowValue>;

enum class Values : uint8_t {
    span,         // low ... high
    ends,         // low or high, nothing between
    cursorLines,  // 0 ... the current screen's last line or digit
    screen,       // a screen of the registry
};

// A field that holds 0 (or no screen) outside its range: never, from program start until
// power-on or the main loop first writes it, or at any time.
enum class Zero : uint8_t { outOfRange, untilWritten, allowed };

// The values a field may hold: those the instrument's own code can put there.
struct Range {
    Values values;
    uint32_t low;
    uint32_t high;
    Zero zero;
};

constexpr Range Span(uint32_t low, uint32_t high) {
    return {Values::span, low, high, Zero::outOfRange};
}
constexpr Range flag = Span(0, 1);
// A setting that power-on loads: 0 from program start until the first "ON".
constexpr Range Setting(uint32_t low, uint32_t high) {
    return {Values::span, low, high, Zero::untilWritten};
}
// A setting within the ends its editor keeps it to.
constexpr Range Setting(StepRange ends) {
    return Setting(static_cast<uint32_t>(ends.low), static_cast<uint32_t>(ends.high));
}
constexpr Range cursorLines{Values::cursorLines, 0, 0, Zero::outOfRange};
constexpr Range screenOnceRunning{Values::screen, 0, 0, Zero::untilWritten};
constexpr Range screenOrNone{Values::screen, 0, 0, Zero::allowed};
constexpr Range windowOnly{Values::span, 0, 0, Zero::outOfRange};

struct Field {
    std::string_view name;
    Source source;
    Range range;  // of each entry, for the arrays
};

using S = InstrumentState;

constexpr uint32_t RPM_MAX = 100000;
// ComputePeriodConstant over PulsesPerRev100 50000 ... 1.
constexpr uint32_t PERIOD_CONSTANT_MIN = 3125;
constexpr uint32_t PERIOD_CONSTANT_MAX = 187'500'000;

// A field added to the record changes its size: give it a print name below, then update this.
static_assert(sizeof(InstrumentState) == 192, "every field of the state record needs a print name");

constexpr Field FIELDS[] = {
    {"HourFractionDecimal", &S::HourFractionDecimal, flag},
    {"HobbsRpm", &S::HobbsRpm, Setting(rangeRpmThreshold)},
    {"FlightAutoDetect", &S::FlightAutoDetect, flag},
    {"TakeoffRpm", &S::TakeoffRpm, Setting(rangeRpmThreshold)},
    {"DisplayPercent", &S::DisplayPercent, flag},
    {"ScaleRpm", &S::ScaleRpm, Setting(rangeRpmSetup)},
    {"AlarmRpm", &S::AlarmRpm, Setting(rangeRpmSetup)},
    {"AlarmEnabled", &S::AlarmEnabled, flag},
    {"PulsesPerRev100", &S::PulsesPerRev100, Setting(rangePulsesPerRev)},
    {"PeriodMode", &S::PeriodMode, flag},
    {"FullScaleRpm", &S::FullScaleRpm, Setting(rangeRpmSetup)},
    {"Contrast", &S::Contrast, Span(0, CONTRAST_MAX)},
    {"Backlight", &S::Backlight, flag},
    {"PulseCount", &S::PulseCount, Span(0, SLIDER_MAX)},
    {"LastWindowPulses", &S::LastWindowPulses, Span(0, SLIDER_MAX)},
    {"PulsePeriod", &S::PulsePeriod, Span(0, PULSE_PERIOD_MAX)},
    {"PeriodConstant", &S::PeriodConstant, Setting(PERIOD_CONSTANT_MIN, PERIOD_CONSTANT_MAX)},
    {"Rpm", &S::Rpm, Span(0, RPM_MAX)},
    {"MaxRpm", &S::MaxRpm, Span(0, RPM_MAX)},
    {"AlarmActive", &S::AlarmActive, flag},
    {"AlarmAcknowledged", &S::AlarmAcknowledged, flag},
    {"BlinkTicks", &S::BlinkTicks, Span(0, TICKS_PER_BLINK - 1)},
    {"BlinkPhase", &S::BlinkPhase, flag},
    {"SecondTicks", &S::SecondTicks, Span(0, TICKS_PER_SECOND - 1)},
    {"SecondElapsed", &S::SecondElapsed, flag},
    {"InFlight", &S::InFlight, flag},
    {"FlightValid", &S::FlightValid, flag},
    {"FlightSeconds", &S::FlightSeconds, Span(0, 59)},
    {"FlightMinutes", &S::FlightMinutes, Span(0, 59)},
    {"FlightHours", &S::FlightHours, Span(0, 99)},
    {"LandingCountdown", &S::LandingCountdown, Span(0, 30)},
    {"FlightLogHours", &S::FlightLogHours, Span(0, 255)},  // 100 and more: an empty entry
    {"FlightLogMinutes", &S::FlightLogMinutes, Span(0, 59)},
    {"HobbsSeconds", &S::HobbsSeconds, Span(0, 59)},
    {"HobbsMinutes", &S::HobbsMinutes, Span(0, 59)},
    {"HobbsHours", &S::HobbsHours, Span(0, 10000)},
    {"MaintMinutes", &S::MaintMinutes, Span(0, 59)},
    {"MaintHours", &S::MaintHours, Span(0, 999)},
    {"HobbsCode", &S::HobbsCode, Span(0, 9999)},
    {"PendingKey", &S::PendingKey, Span(keyNone, keyF2)},
    {"KeyStep", &S::KeyStep, {Values::ends, 1, 10, Zero::untilWritten}},
    {"IdleSeconds", &S::IdleSeconds, Span(0, IDLE_SECONDS)},
    {"CurrentScreen", &S::CurrentScreen, screenOnceRunning},
    {"ReturnScreen", &S::ReturnScreen, screenOrNone},
    {"Cursor", &S::Cursor, cursorLines},
    {"Editing", &S::Editing, flag},
    {"EditDigits", &S::EditDigits, Span(0, DIGIT_MAX)},
    {"NewCode", &S::NewCode, Span(0, 9999)},
    {"PowerOffRequested", &S::PowerOffRequested, flag},
    {"Lamp", WindowValue::lamp, windowOnly},
    {"Label13", WindowValue::label13, windowOnly},
    {"Power", WindowValue::power, windowOnly},
};

const Field* Find(std::string_view name) {
    for (const Field& field : FIELDS)
        if (field.name == name) return &field;
    return nullptr;
}

template <std::size_t N> void AppendList(const uint8_t (&values)[N], std::string& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
}

// A screen that is set but has no name would be a gap in the screen table; say so rather than
// pass it off as no screen.
std::string_view ScreenText(Screen screen) {
    if (!screen) return "none";
    const char* name = ScreenName(screen);
    return name ? name : "unknown";
}

std::string_view WindowText(WindowValue value, const WindowView& window) {
    switch (value) {
    case WindowValue::lamp:
        return window.lamp == Lamp::red ? "red" : "maroon";
    case WindowValue::label13:
        return window.label13;
    case WindowValue::power:
        return window.powerOn ? "on" : "off";
    }
    return {};
}

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

// Cursor selects a line or digit of the current screen. A screen that selects nothing leaves it
// as the next screen will find it, so there it may hold any screen's last line.
uint8_t LastCursor(Screen screen) {
    uint8_t highest = 0;
    for (const ScreenEntry& entry : AllScreens()) {
        if (entry.lastCursor == anyCursor) continue;
        if (entry.screen == screen) return entry.lastCursor;
        if (entry.lastCursor > highest) highest = entry.lastCursor;
    }
    return highest;
}

bool SelectsWithCursor(Screen screen) {
    for (const ScreenEntry& entry : AllScreens())
        if (entry.screen == screen) return entry.lastCursor != anyCursor;
    return false;
}

bool InRange(const Range& range, uint32_t value, bool started) {
    if (value == 0 &&
        (range.zero == Zero::allowed || (range.zero == Zero::untilWritten && !started)))
        return true;
    switch (range.values) {
    case Values::span:
        return value >= range.low && value <= range.high;
    case Values::ends:
        return value == range.low || value == range.high;
    case Values::cursorLines:
        return value <= LastCursor(State.CurrentScreen);
    case Values::screen:
        return false;
    }
    return false;
}

std::string RangeText(const Range& range) {
    switch (range.values) {
    case Values::span:
        return std::to_string(range.low) + " to " + std::to_string(range.high);
    case Values::ends:
        return std::to_string(range.low) + " or " + std::to_string(range.high);
    case Values::cursorLines:
        return "0 to " + std::to_string(LastCursor(State.CurrentScreen)) +
               (SelectsWithCursor(State.CurrentScreen)
                    ? " on " + std::string(ScreenText(State.CurrentScreen))
                    : ", the most any screen selects");
    case Values::screen:
        return range.zero == Zero::allowed ? "a screen's name or none" : "a screen's name";
    }
    return {};
}

// "Contrast is 58, outside 0 to 57" when `value` is not one the field may hold.
bool Holds(const Field& field, uint32_t value, bool started, std::string& broken) {
    if (InRange(field.range, value, started)) return true;
    broken = std::string(field.name) + " is " + std::to_string(value) + ", outside " +
             RangeText(field.range);
    return false;
}

template <std::size_t N>
bool AllHold(const Field& field, const uint8_t (&values)[N], bool started, std::string& broken) {
    for (std::size_t i = 0; i < N; ++i) {
        if (InRange(field.range, values[i], started)) continue;
        broken = std::string(field.name) + "[" + std::to_string(i) + "] is " +
                 std::to_string(values[i]) + ", outside " + RangeText(field.range);
        return false;
    }
    return true;
}

bool ScreenHolds(const Field& field, Screen screen, bool started, std::string& broken) {
    const bool none = screen == nullptr;
    if (none ? InRange(field.range, 0, started) : ScreenName(screen) != nullptr) return true;
    broken = std::string(field.name) + " is " + std::string(ScreenText(screen)) + ", not " +
             RangeText(field.range);
    return false;
}

// `set`: the text as print shows it, checked against the range before anything is written.

NumberStatus ParseValue(const Range& range, std::string_view text, uint32_t& value) {
    uint64_t number = 0;
    const NumberStatus status = ParseNumber(text, 0, UINT32_MAX, number);
    if (status != NumberStatus::ok) return status;
    value = static_cast<uint32_t>(number);
    return InRange(range, value, true) ? NumberStatus::ok : NumberStatus::outOfRange;
}

template <class T> std::string SetMember(const Field& field, std::string_view text, T& member) {
    uint32_t value = 0;
    const NumberStatus status = ParseValue(field.range, text, value);
    if (status != NumberStatus::ok)
        return NumberError(status, field.name, text, RangeText(field.range));
    member = static_cast<T>(value);
    return {};
}

template <std::size_t N>
std::string SetList(const Field& field, std::string_view text, uint8_t (&member)[N]) {
    uint8_t values[N];
    std::size_t count = 0;
    for (std::string_view rest = text;; ++count) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        if (count < N) {
            uint32_t value = 0;
            const NumberStatus status = ParseValue(field.range, word, value);
            if (status != NumberStatus::ok)
                return NumberError(status, std::string(field.name) + " value", word,
                                   RangeText(field.range));
            values[count] = static_cast<uint8_t>(value);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (count + 1 != N)
        return std::string(field.name) + " " + Quoted(text) + " is not " + std::to_string(N) +
               " numbers separated by commas";
    std::copy(values, values + N, member);
    return {};
}

std::string SetScreen(const Field& field, std::string_view text, Screen& member) {
    const Screen screen = ScreenNamed(text);
    const bool none = text == "none" && field.range.zero == Zero::allowed;
    if (!screen && !none)
        return std::string(field.name) + " " + Quoted(text) + " is not " + RangeText(field.range);
    member = screen;
    return {};
}

}  // namespace

bool IsFieldName(std::string_view name) {
    Hook hook;
    return Find(name) != nullptr || HookNamed(name, hook);
}

std::string UnknownName(std::string_view name) {
    std::vector<std::string_view> names = HookNames();
    for (const Field& field : FIELDS) names.push_back(field.name);
    return "unknown name " + Quoted(name) + CaseHint(name, names);
}

bool FormatField(std::string_view name, const WindowView& window, std::string& value) {
    value.clear();
    Hook hook;
    if (HookNamed(name, hook)) {
        value = std::to_string(HookCount(hook));
        return true;
    }
    const Field* field = Find(name);
    if (!field) return false;
    std::visit(Overloaded{
                   [&](Byte member) { value = std::to_string(State.*member); },
                   [&](Word member) { value = std::to_string(State.*member); },
                   [&](ScreenField member) { value = ScreenText(State.*member); },
                   [&](DigitsField member) { AppendList(State.*member, value); },
                   [&](LogColumn member) { AppendList(State.*member, value); },
                   [&](WindowValue member) { value = WindowText(member, window); },
               },
               field->source);
    return true;
}

std::string SetField(std::string_view name, std::string_view text) {
    Hook hook;
    if (HookNamed(name, hook)) return std::string(name) + " counts hook calls: it cannot be set";
    const Field* field = Find(name);
    if (!field) return UnknownName(name);
    return std::visit(
        Overloaded{
            [&](Byte member) { return SetMember(*field, text, State.*member); },
            [&](Word member) { return SetMember(*field, text, State.*member); },
            [&](ScreenField member) { return SetScreen(*field, text, State.*member); },
            [&](DigitsField member) { return SetList(*field, text, State.*member); },
            [&](LogColumn member) { return SetList(*field, text, State.*member); },
            [&](WindowValue) {
                return std::string(name) + " is the window's, not the state record's: it "
                                           "cannot be set";
            },
        },
        field->source);
}

bool FieldsInRange(bool started, std::string& broken) {
    for (const Field& field : FIELDS) {
        const bool holds = std::visit(
            Overloaded{
                [&](Byte member) { return Holds(field, State.*member, started, broken); },
                [&](Word member) { return Holds(field, State.*member, started, broken); },
                [&](ScreenField member) {
                    return ScreenHolds(field, State.*member, started, broken);
                },
                [&](DigitsField member) { return AllHold(field, State.*member, started, broken); },
                [&](LogColumn member) { return AllHold(field, State.*member, started, broken); },
                [&](WindowValue) { return true; },
            },
            field.source);
        if (!holds) return false;
    }
    return true;
}

namespace {

// How the help shows the values a field takes.
std::string HelpRange(const Field& field) {
    const Range& range = field.range;
    std::string text;
    if (std::holds_alternative<DigitsField>(field.source))
        text = std::to_string(EDIT_DIGIT_COUNT) + "x";
    if (std::holds_alternative<LogColumn>(field.source))
        text = std::to_string(FLIGHT_LOG_ENTRIES) + "x";
    if (std::holds_alternative<WindowValue>(field.source)) return {};
    switch (range.values) {
    case Values::span:
        return text + std::to_string(range.low) + "-" + std::to_string(range.high);
    case Values::ends:
        return text + std::to_string(range.low) + "|" + std::to_string(range.high);
    case Values::cursorLines:
        return "line";
    case Values::screen:
        return range.zero == Zero::allowed ? "screen|none" : "screen";
    }
    return text;
}

}  // namespace

void PrintFieldNames(std::FILE* out) {
    std::vector<std::string> items;
    for (const Field& field : FIELDS) {
        const std::string range = HelpRange(field);
        items.push_back(std::string(field.name) + (range.empty() ? "" : " " + range));
    }
    PrintItems(out, items);
}
