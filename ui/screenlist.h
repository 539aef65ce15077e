// The registry of every screen of the instrument, one line each. The declarations, the screen
// names and every "all screens" loop are generated from this one list; a new screen is added here.
#pragma once

#define TQ5_SCREENS(X)                                                                             \
    X(ScreenMain)                                                                                  \
    X(ScreenMaxRpm)                                                                                \
    X(ScreenFlightStartStop)                                                                       \
    X(ScreenMainMenu)                                                                              \
    X(ScreenDisplaySetup)                                                                          \
    X(ScreenContrast)                                                                              \
    X(ScreenRpmSetup)                                                                              \
    X(ScreenDone)
