// The registry of every screen of the instrument, one line each. The declarations, the screen
// names and every "all screens" loop are generated from this one list; a new screen is added here.
//
// Each line names the routine and the highest Cursor it selects with: its last line, page or
// digit (a list whose last line depends on the state gives the highest), or anyCursor where the
// screen selects nothing and Cursor only waits for the screen that comes next.
#pragma once

#define TQ5_SCREENS(X)                                                                             \
    X(ScreenMain, anyCursor)                                                                       \
    X(ScreenMaxRpm, anyCursor)                                                                     \
    X(ScreenFlightStartStop, anyCursor)                                                            \
    X(ScreenMainMenu, 4)                                                                           \
    X(ScreenFlightLogMenu, 4)                                                                      \
    X(ScreenFlightLogView, 3)                                                                      \
    X(ScreenEraseLog, anyCursor)                                                                   \
    X(ScreenLogInFlight, anyCursor)                                                                \
    X(ScreenDisplaySetup, 2)                                                                       \
    X(ScreenContrast, anyCursor)                                                                   \
    X(ScreenHobbsMenu, 5)                                                                          \
    X(ScreenSetHobbsTime, 5)                                                                       \
    X(ScreenSetMaintTime, 2)                                                                       \
    X(ScreenEnterHobbsCode, 3)                                                                     \
    X(ScreenEnterCurrentCode, 3)                                                                   \
    X(ScreenEnterNewCode, 3)                                                                       \
    X(ScreenConfirmNewCode, 3)                                                                     \
    X(ScreenIncorrectCode, anyCursor)                                                              \
    X(ScreenCodeChanged, anyCursor)                                                                \
    X(ScreenRpmSetup, 6)                                                                           \
    X(ScreenDone, anyCursor)
