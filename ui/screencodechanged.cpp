// CODE CHANGED: the new code is confirmed and guards the Hobbs time from now on.
#include "lcd/text.h"
#include "ui/message.h"
#include "ui/screens.h"

namespace {
constexpr MessageLine LINES[] = {{"CODE", 16, doubleHeight}, {"CHANGED", 38, doubleHeight}};
}

void ScreenCodeChanged() {
    MessageScreen(" MESSAGE ", LINES);
}
