// The registry of every screen of the instrument, one line each. The declarations, the screen
// names and every "all screens" loop are generated from this one list; a new screen is added here.
//
// Each line names the routine and whether it selects a line, page or digit with Cursor. A screen
// that `selects` defines NameLastCursor in its own file from its own table: the last line, page or
// digit (a list whose last line depends on the state gives the highest). Where it selects nothing,
// Cursor only waits for the screen that comes next.
#pragma once

#define TQ5_SCREENS(X)                                                                             \
    X(ScreenMain, selectsNothing)                                                                  \
    X(ScreenMaxRpm, selectsNothing)                                                                \
    X(ScreenFlightStartStop, selectsNothing)                                                       \
    X(ScreenMainMenu, selects)                                                                     \
    X(ScreenFlightLogMenu, selects)                                                                \
    X(ScreenFlightLogView, selects)                                                                \
    X(ScreenEraseLog, selectsNothing)                                                              \
    X(ScreenLogInFlight, selectsNothing)                                                           \
    X(ScreenDisplaySetup, selects)                                                                 \
    X(ScreenContrast, selectsNothing)                                                              \
    X(ScreenHobbsMenu, selects)                                                                    \
    X(ScreenSetHobbsTime, selects)                                                                 \
    X(ScreenSetMaintTime, selects)                                                                 \
    X(ScreenEnterHobbsCode, selects)                                                               \
    X(ScreenEnterCurrentCode, selects)                                                             \
    X(ScreenEnterNewCode, selects)                                                                 \
    X(ScreenConfirmNewCode, selects)                                                               \
    X(ScreenIncorrectCode, selectsNothing)                                                         \
    X(ScreenCodeChanged, selectsNothing)                                                           \
    X(ScreenRpmSetup, selects)                                                                     \
    X(ScreenDone, selectsNothing)
