// The field table: a row per member of the state record, its ranges built from the limits the
// modules that write the field export.
#include "core/fields.h"

#include <cstring>

#include "core/flightclock.h"
#include "core/hobbs.h"
#include "core/measurement.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/timebase.h"

namespace {

// The width and the number of entries follow from the member's type.
template <class T> struct Layout;
// A single byte member: one entry, so FieldEntry reads it straight through Member(field)[0].
template <> struct Layout<uint8_t> {
    static constexpr FieldWidth width = FieldWidth::byte;
    static constexpr uint8_t entries = 1;
};
// A 32-bit member: FieldEntry and SetFieldEntry move it with memcpy at entry * 4 bytes, so the
// member's alignment inside the record does not matter. No array form exists for this width, so
// word fields always have one entry.
template <> struct Layout<uint32_t> {
    static constexpr FieldWidth width = FieldWidth::word;
    static constexpr uint8_t entries = 1;
};
// A screen member is only read and written whole, through FieldScreen and SetFieldScreen.
template <> struct Layout<Screen> {
    static constexpr FieldWidth width = FieldWidth::screen;
    static constexpr uint8_t entries = 1;
};
// A byte array such as FlightLogHours: entries is its length N, and each entry is one byte at
// offset + entry.
template <std::size_t N> struct Layout<uint8_t[N]> {
    static constexpr FieldWidth width = FieldWidth::byte;
    static constexpr uint8_t entries = N;
};

// A plain range with both ends allowed; 0 counts as valid only when it lies inside low ... high,
// as it does for every Span starting at 0.
constexpr FieldRange Span(uint32_t low, uint32_t high) {
    return {FieldValues::span, low, high, FieldZero::outOfRange};
}
// The named ranges below are shared by several rows of FIELDS.
constexpr FieldRange flag = Span(0, 1);
constexpr FieldRange minutes = Span(0, MINUTES_PER_HOUR - 1);
constexpr FieldRange seconds = Span(0, SECONDS_PER_MINUTE - 1);
constexpr FieldRange rpm = Span(0, RPM_LIMIT);
constexpr FieldRange pulses = Span(0, PULSES_PER_WINDOW_MAX);
constexpr FieldRange code = Span(0, HOBBS_CODE_MAX);
// A setting that power-on loads: 0 from program start until the first "ON".
constexpr FieldRange Setting(uint32_t low, uint32_t high) {
    // Same span as Span, but 0 is allowed before power-on or the main loop first writes the
    // setting.
    return {FieldValues::span, low, high, FieldZero::untilWritten};
}
// A setting within the ends its editor keeps it to.
constexpr FieldRange Setting(StepRange ends) {
    // For example, rangeRpmSetup's ends become the bounds of ScaleRpm, AlarmRpm and FullScaleRpm.
    return Setting(static_cast<uint32_t>(ends.low), static_cast<uint32_t>(ends.high));
}
// The period constants of the highest and the lowest PUL/REV.
constexpr FieldRange periodConstant =
    Setting(PeriodConstantFor(static_cast<uint32_t>(rangePulsesPerRev.high)),
            PeriodConstantFor(static_cast<uint32_t>(rangePulsesPerRev.low)));
// KeyStep holds only one of the two step sizes, never a value between them, and 0 before its first
// write.
constexpr FieldRange keyStep{FieldValues::ends, KEY_STEP_SINGLE, KEY_STEP_FAST,
                             FieldZero::untilWritten};
// low and high are unused here: the upper bound depends on the current screen's lines or digits.
constexpr FieldRange cursorLines{FieldValues::cursorLines, 0, 0, FieldZero::outOfRange};
// CurrentScreen may be no screen only until it is first written; ReturnScreen, below, may be none
// at any time.
constexpr FieldRange screenOnceRunning{FieldValues::screen, 0, 0, FieldZero::untilWritten};
constexpr FieldRange screenOrNone{FieldValues::screen, 0, 0, FieldZero::allowed};

// clang-format off
#define FIELD(member, range)                                                        \
    StateField{#member, Layout<decltype(InstrumentState::member)>::width,          \
               Layout<decltype(InstrumentState::member)>::entries,                 \
               static_cast<uint16_t>(offsetof(InstrumentState, member)), range}
// clang-format on

// In the record's order.
constexpr StateField FIELDS[] = {
    FIELD(HourFractionDecimal, flag),
    FIELD(HobbsRpm, Setting(rangeRpmThreshold)),
    FIELD(FlightAutoDetect, flag),
    FIELD(TakeoffRpm, Setting(rangeRpmThreshold)),
    FIELD(DisplayPercent, flag),
    FIELD(ScaleRpm, Setting(rangeRpmSetup)),
    FIELD(AlarmRpm, Setting(rangeRpmSetup)),
    FIELD(AlarmEnabled, flag),
    FIELD(PulsesPerRev100, Setting(rangePulsesPerRev)),
    FIELD(PeriodMode, flag),
    FIELD(FullScaleRpm, Setting(rangeRpmSetup)),
    FIELD(Contrast, Span(0, CONTRAST_MAX)),
    FIELD(Backlight, flag),
    FIELD(PulseCount, pulses),
    FIELD(LastWindowPulses, pulses),
    FIELD(PulsePeriod, Span(0, PULSE_PERIOD_MAX)),
    FIELD(PeriodConstant, periodConstant),
    FIELD(Rpm, rpm),
    FIELD(MaxRpm, rpm),
    FIELD(AlarmActive, flag),
    FIELD(AlarmAcknowledged, flag),
    FIELD(BlinkTicks, Span(0, TICKS_PER_BLINK - 1)),
    FIELD(BlinkPhase, flag),
    FIELD(SecondTicks, Span(0, TICKS_PER_SECOND - 1)),
    FIELD(SecondElapsed, flag),
    FIELD(InFlight, flag),
    FIELD(FlightValid, flag),
    FIELD(FlightSeconds, seconds),
    FIELD(FlightMinutes, minutes),
    FIELD(FlightHours, Span(0, FLIGHT_HOURS_MAX)),
    FIELD(LandingCountdown, Span(0, LANDING_SECONDS)),
    FIELD(FlightLogHours, Span(0, FLIGHT_LOG_EMPTY_HOURS)),  // above FLIGHT_HOURS_MAX: empty
    FIELD(FlightLogMinutes, minutes),
    FIELD(HobbsSeconds, seconds),
    FIELD(HobbsMinutes, minutes),
    FIELD(HobbsHours, Span(0, HOBBS_HOURS_LIMIT)),
    FIELD(MaintMinutes, minutes),
    FIELD(MaintHours, Span(0, MAINT_HOURS_MAX)),
    FIELD(HobbsCode, code),
    FIELD(PendingKey, Span(keyNone, keyF2)),
    FIELD(KeyStep, keyStep),
    FIELD(IdleSeconds, Span(0, IDLE_SECONDS)),
    FIELD(CurrentScreen, screenOnceRunning),
    FIELD(ReturnScreen, screenOrNone),
    FIELD(Cursor, cursorLines),
    FIELD(Editing, flag),
    FIELD(EditDigits, Span(0, DIGIT_MAX)),
    FIELD(NewCode, code),
    FIELD(PowerOffRequested, flag),
};

#undef FIELD

// Raw bytes of the global State at the row's offsetof value; only meaningful for rows built by
// FIELD.
unsigned char* Member(const StateField& field) {
    return reinterpret_cast<unsigned char*>(&State) + field.offset;
}

}  // namespace

// The whole table, in record order, as a view over the static array.
std::span<const StateField> StateFields() {
    return FIELDS;
}

// Linear scan with an exact, case-sensitive comparison of the member name; FIELD's stringised
// names are the only keys.
const StateField* StateFieldNamed(std::string_view name) {
    for (const StateField& field : FIELDS)
        if (field.name == name) return &field;
    return nullptr;
}

uint32_t FieldEntry(const StateField& field, std::size_t entry) {
    // The caller keeps entry below field.entries; byte fields come back widened to 32 bits.
    if (field.width == FieldWidth::byte) return Member(field)[entry];
    uint32_t value = 0;
    std::memcpy(&value, Member(field) + entry * sizeof value, sizeof value);
    return value;
}

// Byte fields keep only the low 8 bits, so 300 is stored as 44; word fields take the value whole.
void SetFieldEntry(const StateField& field, std::size_t entry, uint32_t value) {
    if (field.width == FieldWidth::byte) {
        Member(field)[entry] = static_cast<uint8_t>(value);
        return;
    }
    std::memcpy(Member(field) + entry * sizeof value, &value, sizeof value);
}

// nullptr is the "none" that screenOrNone permits; the pointer is copied bytewise from the record.
Screen FieldScreen(const StateField& field) {
    Screen screen = nullptr;
    std::memcpy(&screen, Member(field), sizeof screen);
    return screen;
}

void SetFieldScreen(const StateField& field, Screen screen) {
    std::memcpy(Member(field), &screen, sizeof screen);
}
