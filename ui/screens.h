// Every screen of the instrument, and the dispatcher's idle return.
#pragma once
#include "ui/screen.h"

void ScreenMain();
void ScreenMaxRpm();
void ScreenFlightStartStop();
void ScreenMainMenu();
void ScreenContrast();
void ScreenDone();

// After 30 instrument seconds without a key any screen but ScreenMain gives way to it.
void IdleReturn();

// The screen's own name ("ScreenMain", ...), or nullptr for no screen or an unknown one.
const char* ScreenName(Screen screen);
