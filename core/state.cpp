// The state record and the factory settings loaded at every power-on.
#include "core/state.h"

#include "core/hooks.h"
#include "core/measurement.h"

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
    State.PulsesPerRev100 = 600;
    State.PeriodMode = 0;
    State.FullScaleRpm = 50000;
    State.Contrast = 37;
    ApplyContrast();
    State.Backlight = 1;
    BacklightOn();
    EraseFlightLog();
    ResetMaxRpm();
    StoreSettings();
}
