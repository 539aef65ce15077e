// RPM from the pulse count or the pulse period, in unsigned 32-bit arithmetic, clamped at 100000.
#include "core/measurement.h"

#include "core/hooks.h"
#include "core/platform.h"
#include "core/state.h"

namespace {

constexpr uint32_t PULSE_TIMEOUT_LIMIT = 45000;

// Where a pulse time-out reading would come from. The pulse input supplies none, so the
// time-out check never fires; a shell that can time its pulses returns true and the reading.
bool PulseTimeoutReading(uint32_t& /*reading*/) {
    return false;
}

uint32_t PeriodRpm() {
    if (State.PulsePeriod == 0) return 0;
    uint32_t r = State.PeriodConstant / State.PulsePeriod;
    uint32_t timeout = 0;
    if (PulseTimeoutReading(timeout) && timeout > PULSE_TIMEOUT_LIMIT) {
        r = 0;
        State.PulsePeriod = 0;
    }
    return r;
}

uint32_t PulseCountRpm() {
    return PulseCountRpmOf(State.LastWindowPulses, State.PulsesPerRev100);
}

}  // namespace

void UpdateMeasurement() {
    SamplePulseInput();
    uint32_t r = State.PeriodMode == 1 ? PeriodRpm() : PulseCountRpm();
    if (r > RPM_LIMIT) r = RPM_LIMIT;
    State.Rpm = r;
    if (State.Rpm > State.MaxRpm) State.MaxRpm = State.Rpm;
    if (State.Rpm > State.AlarmRpm && State.AlarmEnabled == 1) {
        State.AlarmActive = 1;
    } else {
        State.AlarmActive = 0;
        State.AlarmAcknowledged = 0;
    }
}

void ComputePeriodConstant() {
    State.PeriodConstant = PeriodConstantFor(State.PulsesPerRev100);
}

void ResetMaxRpm() {
    State.MaxRpm = State.Rpm;
    StoreMaxRpm();
}
