// The confirmation kit: one word above F1, and F1 as the only key that acts.
#include "ui/confirmation.h"

#include "core/state.h"
#include "lcd/text.h"
#include "ui/dispatch.h"

void ConfirmationScreen(const char* word, void (*action)(), Screen back) {
    LcdText8Const(0, 56, word, single, inverse);
    const uint8_t key = TakeKey();
    if (key == keyF1)
        action();
    else if (key != keyNone)
        GoTo(back);
}
