// The power cycle: power-on, the splash and the main loop, run behind the window seam.
#pragma once
#include <cstdint>

// The text of the splash's web-address line.
extern const char* const WebAddressLine;

void Button1Click();  // "ON": power-on, splash and main loop; returns when the loop ends
void Button2Click();  // "OFF"
// The five key handlers: the one-slot mailbox, and the idle countdown restarted on every press.
void DeliverKey(uint8_t key);
// The window is closing: a running splash or loop ends after its frame or cycle.
void RequestClose();
bool CloseRequested();
bool PowerCycleActive();

// Back to program start, for tests and drivers that run the instrument again in one process: the
// state record as the program starts (factory settings, an empty flight log), blank display
// memory, and no power cycle, pending restart or close.
void ResetProgram();
