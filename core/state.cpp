// The state record and the factory settings loaded at every power-on.
#include "core/state.h"

#include "core/hooks.h"
#include "core/measurement.h"
#include "core/settings.h"

constinit InstrumentState State = ProgramStartState();

void ResetToDefaults() {
    State.HourFractionDecimal = 0;
    State.HobbsRpm = 10000;
    State.FlightAutoDetect = 1;
    State.TakeoffRpm = 10000;
    State.DisplayPercent = 1;
    State.ScaleRpm = 25000;
    State.AlarmRpm = 45000;
    State.AlarmEnabled = 1;
    State.PulsesPerRev100 = FACTORY_PULSES_PER_REV100;
    State.PeriodMode = 0;
    State.FullScaleRpm = 50000;
    State.Contrast = FACTORY_CONTRAST;
    ApplyContrast();
    State.Backlight = 1;
    BacklightOn();
    EraseFlightLog();
    ResetMaxRpm();
    StoreSettings();
}

// The peak is reset before the factory settings and again inside them, as the instrument does:
// StoreMaxRpm runs twice at every power-on.
void PowerOnReset() {
    ResetMaxRpm();
    ResetToDefaults();
    State.AlarmActive = 0;
    State.AlarmAcknowledged = 0;
    State.FlightHours = 0;
    State.FlightMinutes = 0;
    State.InFlight = 0;
    State.FlightValid = 0;
    State.PendingKey = 0;
    ComputePeriodConstant();
}
