// The log cannot be viewed in flight: a message without a title; its opener has set ReturnScreen.
#include "lcd/text.h"
#include "ui/message.h"
#include "ui/screens.h"

namespace {
constexpr MessageLine LINES[] = {
    {"FLIGHT", 8, single},    {"LOG CANT", 18, single}, {"BE VIEWED", 28, single},
    {"WHILE IN", 38, single}, {"FLIGHT", 48, single},
};
}

void ScreenLogInFlight() {
    MessageScreen(nullptr, LINES);
}
