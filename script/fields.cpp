// The field-name table: each name with the record member or window value it reads.
#include "script/fields.h"

#include <cstdint>
#include <variant>

#include "core/state.h"
#include "ui/screens.h"

namespace {

enum class WindowValue : uint8_t { lamp, label13, power };

using Byte = uint8_t InstrumentState::*;
using Word = uint32_t InstrumentState::*;
using ScreenField = Screen InstrumentState::*;
using DigitsField = uint8_t (InstrumentState::*)[EDIT_DIGIT_COUNT];
using LogColumn = uint8_t (InstrumentState::*)[FLIGHT_LOG_ENTRIES];
using Source = std::variant<Byte, Word, ScreenField, DigitsField, LogColumn, WindowValue>;

struct Field {
    std::string_view name;
    Source source;
};

using S = InstrumentState;

// A field added to the record changes its size: give it a print name below, then update this.
static_assert(sizeof(InstrumentState) == 192, "every field of the state record needs a print name");

constexpr Field FIELDS[] = {
    {"HourFractionDecimal", &S::HourFractionDecimal},
    {"HobbsRpm", &S::HobbsRpm},
    {"FlightAutoDetect", &S::FlightAutoDetect},
    {"TakeoffRpm", &S::TakeoffRpm},
    {"DisplayPercent", &S::DisplayPercent},
    {"ScaleRpm", &S::ScaleRpm},
    {"AlarmRpm", &S::AlarmRpm},
    {"AlarmEnabled", &S::AlarmEnabled},
    {"PulsesPerRev100", &S::PulsesPerRev100},
    {"PeriodMode", &S::PeriodMode},
    {"FullScaleRpm", &S::FullScaleRpm},
    {"Contrast", &S::Contrast},
    {"Backlight", &S::Backlight},
    {"PulseCount", &S::PulseCount},
    {"LastWindowPulses", &S::LastWindowPulses},
    {"PulsePeriod", &S::PulsePeriod},
    {"PeriodConstant", &S::PeriodConstant},
    {"Rpm", &S::Rpm},
    {"MaxRpm", &S::MaxRpm},
    {"AlarmActive", &S::AlarmActive},
    {"AlarmAcknowledged", &S::AlarmAcknowledged},
    {"BlinkTicks", &S::BlinkTicks},
    {"BlinkPhase", &S::BlinkPhase},
    {"SecondTicks", &S::SecondTicks},
    {"SecondElapsed", &S::SecondElapsed},
    {"InFlight", &S::InFlight},
    {"FlightValid", &S::FlightValid},
    {"FlightSeconds", &S::FlightSeconds},
    {"FlightMinutes", &S::FlightMinutes},
    {"FlightHours", &S::FlightHours},
    {"LandingCountdown", &S::LandingCountdown},
    {"FlightLogHours", &S::FlightLogHours},
    {"FlightLogMinutes", &S::FlightLogMinutes},
    {"HobbsSeconds", &S::HobbsSeconds},
    {"HobbsMinutes", &S::HobbsMinutes},
    {"HobbsHours", &S::HobbsHours},
    {"MaintMinutes", &S::MaintMinutes},
    {"MaintHours", &S::MaintHours},
    {"HobbsCode", &S::HobbsCode},
    {"PendingKey", &S::PendingKey},
    {"KeyStep", &S::KeyStep},
    {"IdleSeconds", &S::IdleSeconds},
    {"CurrentScreen", &S::CurrentScreen},
    {"ReturnScreen", &S::ReturnScreen},
    {"Cursor", &S::Cursor},
    {"Editing", &S::Editing},
    {"EditDigits", &S::EditDigits},
    {"NewCode", &S::NewCode},
    {"PowerOffRequested", &S::PowerOffRequested},
    {"Lamp", WindowValue::lamp},
    {"Label13", WindowValue::label13},
    {"Power", WindowValue::power},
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

}  // namespace

bool IsFieldName(std::string_view name) {
    return Find(name) != nullptr;
}

bool FormatField(std::string_view name, const WindowView& window, std::string& value) {
    const Field* field = Find(name);
    if (!field) return false;
    value.clear();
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

void PrintFieldNames(std::FILE* out) {
    constexpr std::size_t LINE_WIDTH = 80;
    std::size_t column = 0;
    for (const Field& field : FIELDS) {
        if (column > 0 && column + 1 + field.name.size() > LINE_WIDTH) {
            std::fputc('\n', out);
            column = 0;
        }
        column += static_cast<std::size_t>(
            std::fprintf(out, "  %.*s", static_cast<int>(field.name.size()), field.name.data()));
    }
    std::fputc('\n', out);
}
