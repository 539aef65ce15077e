// The module side: the drawing routines the screens call, each handing over to the per-pixel
// reference, and the display memory they draw into.
#include "tests/support/perpixelmodule/perpixelinstrument.h"

#include <cstring>

#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/perpixel.h"
#include "ui/screens.h"

// This buffer is the module's own: its screens and the per-pixel routines all draw into it, and
// `instrument.lcd` points at it.
uint8_t LcdBuffer[LCD_BYTES];

// Zeroing every byte turns every pixel off.
void LcdClear() {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
}
// Each call is qualified with perpixel:: because an unqualified name inside these global functions
// would call the function itself.
uint8_t LcdGetPixel(uint8_t x, uint8_t y) {
    return perpixel::LcdGetPixel(x, y);
}
void LcdPutPixel(uint8_t x, uint8_t y, uint8_t mode) {
    perpixel::LcdPutPixel(x, y, mode);
}
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode) {
    perpixel::LcdLine(x0, y0, x1, y1, mode);
}
void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    perpixel::LcdRect(x0, y0, x1, y1, mode);
}
void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    perpixel::LcdFillRect(x0, y0, x1, y1, mode);
}
void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    perpixel::LcdText8(x, y, text, doubleHeight, inverse);
}
void LcdText8Const(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    perpixel::LcdText8Const(x, y, text, doubleHeight, inverse);
}
void LcdText8Centred(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                     uint8_t inverse) {
    perpixel::LcdText8Centred(x, y, text, doubleHeight, inverse);
}
void LcdText8CentredConst(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                          uint8_t inverse) {
    perpixel::LcdText8CentredConst(x, y, text, doubleHeight, inverse);
}
void LcdTextSmall(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    perpixel::LcdTextSmall(x, y, text, highlightFrom);
}
void LcdTextSmallConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    perpixel::LcdTextSmallConst(x, y, text, highlightFrom);
}
void LcdTextSmallCentred(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    perpixel::LcdTextSmallCentred(x, y, text, highlightFrom);
}
void LcdTextSmallCentredConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    perpixel::LcdTextSmallCentredConst(x, y, text, highlightFrom);
}
void LcdBigText(uint8_t x, uint8_t y, const char* text) {
    perpixel::LcdBigText(x, y, text);
}

namespace {

// The two function pointers are the header's inline routines compiled in this module, so they act
// on this module's State and LcdBuffer, which are also the ones handed out.
const PerPixelInstrument instrument{MainDisplayAt, MainLoopFrame, LcdBuffer, &State, ScreenNamed};

}  // namespace

// extern "C" keeps the name unmangled, so dlsym finds it as "Tq5PerPixelInstrument". Default
// visibility keeps it exported, and the returned object lives as long as the module stays loaded.
extern "C" [[gnu::visibility("default")]] const PerPixelInstrument* Tq5PerPixelInstrument() {
    return &instrument;
}
