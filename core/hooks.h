// Hardware and storage hooks: call points where the instrument would reach its hardware.
#pragma once
#include <cstdint>

enum class Hook : uint8_t {
    StoreSettings,
    StoreHobbs,
    StoreFlightRecord,
    EraseFlightLog,
    StoreMaxRpm,
    ApplyContrast,
    BacklightOn,
    BacklightOff,
    AlarmOutputOn,
    AlarmOutputOff,
};

const char* HookName(Hook hook);

void StoreSettings();
void StoreHobbs();
void StoreFlightRecord();  // the running flight into entry 1 of the flight log
void EraseFlightLog();     // leaves the log: power-on calls it, and the log carries over
void StoreMaxRpm();
void ApplyContrast();
void BacklightOn();   // Backlight = 1
void BacklightOff();  // Backlight = 0
void AlarmOutputOn();
void AlarmOutputOff();

// Test seam: when set, every hook reports itself here after doing its work. Null in the program.
extern void (*HookObserver)(Hook hook);
