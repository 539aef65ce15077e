// INCORRECT CODE: a wrong code or a confirmation that differs; its opener has set ReturnScreen.
#include "lcd/text.h"
#include "ui/message.h"
#include "ui/screens.h"

namespace {
constexpr MessageLine LINES[] = {{"INCORRECT", 16, doubleHeight}, {"CODE", 38, doubleHeight}};
}

void ScreenIncorrectCode() {
    MessageScreen(" MESSAGE ", LINES);
}
