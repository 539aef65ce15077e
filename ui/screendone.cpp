// The general DONE message; its opener has set ReturnScreen.
#include "lcd/text.h"
#include "ui/message.h"
#include "ui/screens.h"

namespace {
constexpr MessageLine LINES[] = {{"DONE", 26, doubleHeight}};
}

void ScreenDone() {
    MessageScreen(" MESSAGE ", LINES);
}
