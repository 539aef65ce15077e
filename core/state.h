// The instrument's one state record: every setting and live value, zero at program start but for
// the empty flight log.
#pragma once
#include <cstdint>

#include "core/screen.h"

constexpr int FLIGHT_LOG_ENTRIES = 24;
// The flight timer's last hour: after it the hours wrap to 0, so a flight log entry never holds
// more.
constexpr uint8_t FLIGHT_HOURS_MAX = 99;
// The hours of an empty flight log entry, all ones as erased storage reads; any value above
// FLIGHT_HOURS_MAX reads as empty.
constexpr uint8_t FLIGHT_LOG_EMPTY_HOURS = 0xFF;
constexpr int EDIT_DIGIT_COUNT = 6;
// The largest digit an entry's digit holds.
constexpr uint8_t DIGIT_MAX = 9;
constexpr uint8_t SECONDS_PER_MINUTE = 60;
constexpr uint8_t MINUTES_PER_HOUR = 60;

struct InstrumentState {
    // Settings: loaded by ResetToDefaults at every power-on, changed by the screens.
    uint8_t HourFractionDecimal;
    uint32_t HobbsRpm;
    uint8_t FlightAutoDetect;
    uint32_t TakeoffRpm;
    uint8_t DisplayPercent;
    uint32_t ScaleRpm;
    uint32_t AlarmRpm;
    uint8_t AlarmEnabled;
    uint32_t PulsesPerRev100;
    uint8_t PeriodMode;
    uint32_t FullScaleRpm;
    uint8_t Contrast;
    uint8_t Backlight;

    // Live measurement.
    uint32_t PulseCount;
    uint32_t LastWindowPulses;
    uint32_t PulsePeriod;
    uint32_t PeriodConstant;
    uint32_t Rpm;
    uint32_t MaxRpm;
    uint8_t AlarmActive;
    uint8_t AlarmAcknowledged;

    // Timebase.
    uint8_t BlinkTicks;
    uint8_t BlinkPhase;
    uint8_t SecondTicks;
    uint8_t SecondElapsed;

    // Flight.
    uint8_t InFlight;
    uint8_t FlightValid;
    uint8_t FlightSeconds;
    uint8_t FlightMinutes;
    uint8_t FlightHours;
    uint8_t LandingCountdown;
    uint8_t FlightLogHours[FLIGHT_LOG_ENTRIES];  // 100 or more marks an empty slot
    uint8_t FlightLogMinutes[FLIGHT_LOG_ENTRIES];

    // Hobbs meter and maintenance.
    uint8_t HobbsSeconds;
    uint8_t HobbsMinutes;
    uint32_t HobbsHours;
    uint8_t MaintMinutes;
    uint32_t MaintHours;
    uint32_t HobbsCode;  // 0: no code set

    // User interface and power.
    uint8_t PendingKey;
    uint8_t KeyStep;
    uint8_t IdleSeconds;
    Screen CurrentScreen;  // nullptr: no screen
    Screen ReturnScreen;
    uint8_t Cursor;
    uint8_t Editing;
    uint8_t EditDigits[EDIT_DIGIT_COUNT];  // [0] is the leftmost digit on the display
    uint32_t NewCode;
    uint8_t PowerOffRequested;
};

extern InstrumentState State;

// The record as the program starts: every field zero and no screen, except that every flight log
// entry is empty, so the log shows no flight that was not flown.
constexpr InstrumentState ProgramStartState() {
    InstrumentState state{};
    for (uint8_t& hours : state.FlightLogHours) hours = FLIGHT_LOG_EMPTY_HOURS;
    return state;
}

// Loads the factory settings and runs the hooks that go with them.
void ResetToDefaults();
// What "ON" does to the record before the splash: the factory settings, the peak from the current
// Rpm, no alarm, no flight and no key, and the period constant of the factory PUL/REV. The Hobbs
// and maintenance counters, the code, the flight log and the rest are kept.
void PowerOnReset();
