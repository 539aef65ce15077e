// The registry of the instrument's hardware and storage hooks, one line each: the enum, the
// declarations, the names, the counts and every list of hooks come from this one list; a new hook
// is added here and defined in core/hooks.cpp.
#pragma once

#define TQ5_HOOKS(X)                                                                               \
    X(StoreSettings)                                                                               \
    X(StoreHobbs)                                                                                  \
    X(StoreFlightRecord) /* the running flight into entry 1 of the flight log */                  \
    X(EraseFlightLog)    /* leaves the log: power-on calls it, and the log carries over */        \
    X(StoreMaxRpm)                                                                                 \
    X(ApplyContrast)                                                                               \
    X(BacklightOn)  /* Backlight = 1 */                                                            \
    X(BacklightOff) /* Backlight = 0 */                                                            \
    X(AlarmOutputOn)                                                                               \
    X(AlarmOutputOff)
