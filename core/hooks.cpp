// The hooks do nothing in the simulator but for two kinds: the backlight pair sets Backlight, and
// the flight record keeps the running flight in the in-memory flight log.
#include "core/hooks.h"

#include "core/flightlog.h"
#include "core/platform.h"
#include "core/state.h"

namespace {
void Report(Hook hook) {
    HookCalled(hook);
}
}  // namespace

const char* HookName(Hook hook) {
#define TQ5_HOOK_NAME(name) #name,
    static constexpr const char* names[HOOK_COUNT] = {TQ5_HOOKS(TQ5_HOOK_NAME)};
#undef TQ5_HOOK_NAME
    const auto index = static_cast<std::size_t>(hook);
    return index < HOOK_COUNT ? names[index] : nullptr;
}

void StoreSettings() {
    Report(Hook::StoreSettings);
}
void StoreHobbs() {
    Report(Hook::StoreHobbs);
}
void StoreFlightRecord() {
    RecordRunningFlight();
    Report(Hook::StoreFlightRecord);
}
// The log is kept over "OFF" and "ON", and power-on calls this: it leaves the table as it is.
// ERASE LOG empties the table itself after the call.
void EraseFlightLog() {
    Report(Hook::EraseFlightLog);
}
void StoreMaxRpm() {
    Report(Hook::StoreMaxRpm);
}
void ApplyContrast() {
    Report(Hook::ApplyContrast);
}
void BacklightOn() {
    State.Backlight = 1;
    Report(Hook::BacklightOn);
}
void BacklightOff() {
    State.Backlight = 0;
    Report(Hook::BacklightOff);
}
void AlarmOutputOn() {
    Report(Hook::AlarmOutputOn);
}
void AlarmOutputOff() {
    Report(Hook::AlarmOutputOff);
}
