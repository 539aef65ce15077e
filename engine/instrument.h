// The instrument as its front ends drive it: the window, the script driver, the screen map, a
// page or a board. A front end attaches itself as the seam it implements (window.h), hands the
// instrument its clicks, ticks and the slider through these calls, and shows what it reads back;
// all the instrument's logic stays behind them.
#pragma once
#include <cstdint>

#include "lcd/lcd.h"
#include "engine/window.h"

// The front end the instrument talks to from now on; nullptr for none.
void AttachFrontEnd(WindowSeam* frontEnd);

// "ON": power-on, the splash and the main loop; returns when the loop ends. The front end's event
// pump runs inside it, between frames and cycles; "ON" there restarts the instrument at once.
// When "OFF" ends the loop, the front end is given a blank LCD and the lamp goes dark.
void PowerOn();
// "OFF": the main loop ends after its current cycle.
void PowerOff();
// F1, F2, the knob pushed or turned (a key code, keyPush ... keyF2): the one-key mailbox, which
// drops a key while another waits, and the idle countdown restarted on every press.
void PressKey(uint8_t key);
// The window is closing: a running splash or loop ends after its frame or cycle.
void RequestClose();
bool CloseRequested();
// A power cycle is running: the splash or the main loop.
bool PowerCycleActive();

// The slider moved: its caption names the new position at once, whether the instrument is on or
// off (while on, every sample writes it as well).
void SliderMoved();

// The 100 ms timer: the blink, the instrument second and the idle countdown.
void TimebaseTick();
// The 500 ms timer: the pulse window closes on the pulses counted in it.
void ClosePulseWindow();

// What the instrument shows: the display memory (LCD_BYTES, 8 pages of 114 columns, bit 0 the top
// row of a page), the alarm lamp and the slider's caption, as it last set them. While the
// instrument is off, the lamp is dark and the caption names the slider's position.
const uint8_t* LcdBytes();
Lamp AlarmLamp();
const char* SliderCaption();

// Back to program start, for tests and drivers that run the instrument again in one process: the
// state record as the program starts (factory settings, an empty flight log), blank display
// memory, the lamp and caption of a new window, the LCD panel at its factory contrast with the
// light on, and no power cycle, pending restart or close.
void ResetProgram();
